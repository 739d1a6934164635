/*
 * Shows one training, sells its next level for medals and steps to its neighbours. OnEnter derives
 * everything that depends on the training and its level: the next-level copies, the table row, the
 * price and whether arrows are needed. OnRenewal then draws from those values, so a change of
 * training or level has to run OnEnter first and OnRenewal second, as the upgrade and both arrows
 * do. An upgrade pays, raises the level, recomputes, redraws, runs the OK callback and celebrates
 * last.
 */
#include "progression/training/UITrainingUpgradePopup.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/training/TrainingData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "progression/training/TrainingActions.h"
#include "ui/framework/effects/DramaticBurst.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UITrainingUpgradePopup);

using namespace GameData_TrainingData_Extensions;

namespace {

// The tall height is for two effect rows, the short one for one or none.
constexpr float kTallHeight = 1150;
constexpr float kShortHeight = 1000;
constexpr float kArrowReach = 8;
constexpr float kArrowSeconds = 0.3f;
constexpr Vec2 kPunch{0.1f};
constexpr float kPunchSeconds = 0.25f;
constexpr float kColorSeconds = 0.2f;

// Where the level stands between two jumps of the effect, wrapped into [0, length).
float WrapLevel(float level, float length) {
    // A length of zero would divide by zero below; such a training has no jumps and stays at 0.
    if (length <= 0) return 0;
    // Level 23 with length 10 gives 23 - 2 x 10 = 3, and level 20 gives 0, so the bar starts over
    // at each jump.
    return level - std::floor(level / length) * length;
}

}  // namespace

// The three next-level objects are made once and refilled by OnEnter. They differ in type because
// the stone and jewel texts need fields of their own.
UITrainingUpgradePopup::UITrainingUpgradePopup()
    : NextTrainingData(std::make_shared<::TrainingData>()),
      NextTrainingStoneData(std::make_shared<TrainingStoneData>()),
      NextTrainingJewelData(std::make_shared<TrainingJewelData>()) {}

void UITrainingUpgradePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("RectPopup", RectPopup);
    bind.Field("TextName", TextName);
    bind.Field("TextLevel", TextLevel);
    bind.Field("TextGrade", TextGrade);
    bind.Field("TextEffectName", TextEffectName);
    bind.Field("TextEffectDesc1Name", TextEffectDesc1Name);
    bind.Field("TextEffectDesc1Value", TextEffectDesc1Value);
    bind.Field("TextEffectDesc2Name", TextEffectDesc2Name);
    bind.Field("TextEffectDesc2Value", TextEffectDesc2Value);
    bind.Field("GoEffectDesc1", GoEffectDesc1);
    bind.Field("GoEffectDesc2", GoEffectDesc2);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("ImageBG", ImageBG);
    bind.Field("SliderLevel", SliderLevel);
    bind.Field("sliderImage", sliderImage);
    bind.Field("TextProgressLevel", TextProgressLevel);
    bind.Field("GoButtonMax", GoButtonMax);
    bind.Field("ButtonUpgrade", ButtonUpgrade);
    bind.Field("TextUpgradePrice", TextUpgradePrice);
    bind.Field("RTArrowLeft", RTArrowLeft);
    bind.Field("RTArrowRight", RTArrowRight);
    // The one optional binding here, so code using HeroIcon checks it for null first.
    bind.Optional("HeroIcon", HeroIcon);
    bind.Field("HeroObj", HeroObj);
    bind.Field("TransButtonMedalIcon", TransButtonMedalIcon);
    bind.Value("baseColor", baseColor);
    bind.Value("levelupColor", levelupColor);
    bind.Action("OnOkClick", &UITrainingUpgradePopup::OnOkClick);
    bind.Action("OnLeftClick", &UITrainingUpgradePopup::OnLeftClick);
    bind.Action("OnRightClick", &UITrainingUpgradePopup::OnRightClick);
}

// Has to follow Initialize, which clears the training, and precede OnEnter, which derives the rest
// from it.
UITrainingUpgradePopup* UITrainingUpgradePopup::SetTrainingData(std::shared_ptr<::TrainingData> training) {
    TrainingData = std::move(training);
    return this;
}

void UITrainingUpgradePopup::Initialize() {
    UIBasePopup::Initialize();
    TrainingData = nullptr;
    TableTrainingData = nullptr;
}

void UITrainingUpgradePopup::OnEnter() {
    UIBasePopup::OnEnter();
    if (!TrainingData) return;
    // All three copies get the key and next level, whichever type the training has; the text
    // methods pick the one that fits.
    for (::TrainingData* next : std::initializer_list<::TrainingData*>{
             NextTrainingData.get(), NextTrainingStoneData.get(), NextTrainingJewelData.get()}) {
        next->Key = TrainingData->Key;
        // Saturating, so a level at the top of its range stays there instead of wrapping to a
        // negative number.
        next->level = SaturateAdd(TrainingData->level, 1);
    }
    TableTrainingData = DataManager::GetTableTrainingData(TrainingData->Key);
    // Cached for the label, the button state and the payment, so the player is charged the amount
    // shown.
    Price = GetPrice(*TrainingData);
    // With no other training to step to, the next one is the training itself, and both arrows are
    // hidden.
    const bool hasOthers = GetNextTrainingData(*TrainingData) != TrainingData;
    RTArrowLeft->SetActive(hasOthers);
    RTArrowRight->SetActive(hasOthers);
}

void UITrainingUpgradePopup::OnRenewal() {
    if (!TrainingData || !TableTrainingData) return;
    const ::TableTrainingData& row = *TableTrainingData;
    const bool isMax = IsMaxLavel(*TrainingData);

    ImageIcon->SetSprite(row.spriteIconName);
    // One grade number picks both the background here and the grade word below, so the two enums
    // must agree in their values.
    ImageBG->SetSprite(ResourceManager::GetSprite(static_cast<eTrainingGrade>(row.grade)));
    TextName->SetLabel(row.nameKey);
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShortDot), TrainingData->level));
    TextGrade->SetText(LocalizeManager::Localize(static_cast<eGradeType>(row.grade)));

    const bool isProductSpeed = dynamic_cast<const TrainingProductSpeedData*>(TrainingData.get()) != nullptr;
    HeroObj->SetActive(isProductSpeed);
    // This call also sets the hero icon, not just the name.
    TextEffectName->SetText(isProductSpeed ? GetEffectNameProductSpeedText()
                                           : LocalizeManager::Localize(row.effectNameKey));
    TextEffectDesc1Name->SetLabel(row.effectDescKey1);
    TextEffectDesc2Name->SetLabel(row.effectDescKey2);
    TextEffectDesc1Value->SetText(GetEffectValueText1(isMax));
    TextEffectDesc2Value->SetText(GetEffectValueText2(isMax));
    GoEffectDesc1->SetActive(!row.effectDescKey1.empty());
    GoEffectDesc2->SetActive(!row.effectDescKey2.empty());
    // Read back after both rows were switched on or off above; reading it earlier would size the
    // popup for the previous training.
    const bool isTall = GoEffectDesc1->ActiveSelf() && GoEffectDesc2->ActiveSelf();
    RectPopup->SetHeight(isTall ? kTallHeight : kShortHeight);

    ShowProgress(isMax);
    TextUpgradePrice->SetText(Util::GetCurrencyText(Price));
    BounceArrows();
}

void UITrainingUpgradePopup::ShowProgress(bool isMax) {
    GoButtonMax->SetActive(isMax);
    ButtonUpgrade->SetActive(!isMax);
    // The last level has no next jump, so the bar is full and the button is both hidden and dead.
    if (isMax) {
        TextProgressLevel->SetLabel(TableKeys::Localize_TrainingMax);
        SliderLevel->SetValue(1);
        ButtonUpgrade->SetInteractable(false);
        return;
    }
    const float length = TableTrainingData->effectIncreaseLv;
    const float step = WrapLevel(static_cast<float>(TrainingData->level), length);
    TextProgressLevel->SetText(Format("{0}/{1}", static_cast<int>(step), static_cast<int>(length)));
    // At step 3 of 10 the bar stands at 0.3; a length of 0 leaves it empty instead of dividing by
    // zero.
    SliderLevel->SetValue(length > 0 ? step / length : 0);
    // Medals equal to the price are enough. This runs after each upgrade, so the button goes dead
    // once the rest no longer covers the next level.
    ButtonUpgrade->SetInteractable(DataManager::UserData().medal >= Price);
}

void UITrainingUpgradePopup::BounceArrows() {
    // OnRenewal runs after every upgrade and arrow click, so a bounce still playing is kept rather
    // than started again on top of itself.
    if (!arrowLeft.IsPlaying()) {
        arrowLeft = Tweens::AnchorMoveX(RTArrowLeft, -kArrowReach, kArrowSeconds)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetEase(Ease::OutCubic);
    }
    if (!arrowRight.IsPlaying()) {
        arrowRight = Tweens::AnchorMoveX(RTArrowRight, kArrowReach, kArrowSeconds)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetEase(Ease::OutCubic);
    }
}

void UITrainingUpgradePopup::OnLeave() {
    UIBasePopup::OnLeave();
    KillRoutines();
}

void UITrainingUpgradePopup::OnOkClick(int continueCount) {
    // A held button reports once more when it is let go, also after the last level went dead under the finger.
    if (continueCount < 0 || !TrainingData || IsMaxLavel(*TrainingData)) return;
    UserData& user = DataManager::UserData();
    // Guards the subtraction: the amounts are unsigned, and paying 10 out of 7 would wrap to a
    // huge balance.
    if (user.medal < Price) return;
    user.medal -= Price;
    UIManager::Instance()->OnRenewalGoods();

    // Kept for the log, since OnEnter below replaces Price with the cost of the following level.
    const std::uint64_t paid = Price;
    TrainingData->level = SaturateAdd(TrainingData->level, 1);
    TrainingActions::CountForQuests(*TrainingData);
    TrainingActions::Log(TableKeys::LogEvent_Game_Action_TrainingUpgrade, *TrainingData, paid);

    // Price and next-level copies still belong to the old level until this runs; a held button
    // would otherwise go on paying the old price.
    OnEnter();
    OnRenewal();
    onOkCallback(this);
    CelebrateLevel();
}

void UITrainingUpgradePopup::CelebrateLevel() {
    Tweens::PunchScale(TextLevel->GetNode(), kPunch, kPunchSeconds, 1, 1);
    for (Node* group : {GoEffectDesc1.Get(), GoEffectDesc2.Get()}) {
        // A row without a description is hidden and gets no burst. OnRenewal has already set this
        // for the new level.
        if (!group->ActiveSelf()) continue;
        Tweens::PunchScale(group, kPunch, kPunchSeconds, 1, 1);
        DramaticLevelup::CallDramatic(group->Position());
    }
    Rerun(CorColor(), "Color");
    DramaticMedal::CallDramatic(TransButtonMedalIcon->Position());
}

// Fades the bar from the level-up colour to its base within 0.2 seconds; at 0.1 seconds it is
// halfway.
Routine UITrainingUpgradePopup::CorColor() {
    for (float elapsed = 0; elapsed < kColorSeconds; elapsed += Time::DeltaTime()) {
        sliderImage->SetColor(Lerp(levelupColor, baseColor, elapsed / kColorSeconds));
        co_await NextFrame();
    }
    // The loop ends without drawing the full ratio of 1, so the exact base colour is set here.
    sliderImage->SetColor(baseColor);
}

void UITrainingUpgradePopup::OnLeftClick() {
    if (!TrainingData) return;
    // Replaces just this popup's pointer; OnEnter and OnRenewal then rebuild price, row and texts
    // for the new training.
    TrainingData = GetPrevTrainingData(*TrainingData);
    OnEnter();
    OnRenewal();
}

void UITrainingUpgradePopup::OnRightClick() {
    if (!TrainingData) return;
    TrainingData = GetNextTrainingData(*TrainingData);
    OnEnter();
    OnRenewal();
}
