/*
 * Works in stages: Initialize clears the lines and counts, the chained setters add a line for each
 * gain and remember amounts, and OnEnter sizes the panel by the lines counted. The setters
 * therefore have to run after Initialize and before OnEnter. CorAnim then reveals the parts in
 * turn, and both buttons lead to Finish, which closes the popup and sends icons flying to the
 * bars.
 */
#include "ui/screens/UIUserLevelUpPopup.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"
#include "ui/screens/main/RewardFlight.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/main/UIStateTab.h"

REGISTER_COMPONENT(UIUserLevelUpPopup);

namespace {

constexpr float kCheerSeconds = 1.3f;
constexpr float kRevealStepSeconds = 0.35f;
// Caps the icons and not the jewels: a bonus of 100 flies as 30 icons.
constexpr int kMaxJewelIcons = 30;
constexpr Vec2 kRewardIconSize{85};
constexpr Vec2 kLevelIconSize{200};

void FlyLevel(const Sprite* icon, Vec2 start) {
    const Vec2 target = UIManager::Instance()->Menu->TextUserLevel->GetNode()->Position();
    UIParticleManager::SpawnAndDramaticImage(UIParticleManager::ImagePool(), icon, target, start, true)
        ->SetStartImageSize(kLevelIconSize)
        ->SetLastScale(0.35f)
        ->OnBuild();
}

// Aims at the centre of the merge tab. The icons share both ends of their flight, so the random
// bend and speed are what pull them apart.
void FlyPieces(int count, Vec2 start) {
    const Vec2 tab = UIManager::Instance()->State->GetToggledObject(eGameState::Merge)->GetNode()->WorldRect().Center();
    for (int i = 0; i < count; ++i) {
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::NormalPiece, tab, start,
                                                  true)
            ->SetBezier(true, eBezierDirection::Random)
            ->SetSpeed(Random::Range(1.0f, 1.5f))
            ->SetStartSpriteSize(kRewardIconSize)
            ->OnBuild();
    }
}

}  // namespace

UIUserLevelUpPopup* UIUserLevelUpPopup::SetUserLevel(int userLevel) {
    TextLevel->SetText(std::to_string(userLevel));
    return this;
}

// Shows the new total and not the gain: 40 to 45 gives a line with 45, and 45 to 45 gives none.
UIUserLevelUpPopup* UIUserLevelUpPopup::SetPieceMax(int previous, int next) {
    if (previous < next) AddLine(*UIINPieceMax, TableKeys::Localize_Popup7, std::to_string(next));
    return this;
}

UIUserLevelUpPopup* UIUserLevelUpPopup::SetPieceFull(int addCount) {
    // Kept for Finish, which flies one icon for each piece; a negative count becomes 0.
    addPieceCount = std::max(addCount, 0);
    if (addCount > 0) AddLine(*UIINPieceFull, TableKeys::Localize_Popup8, Format(" +{0}", addCount));
    return this;
}

UIUserLevelUpPopup* UIUserLevelUpPopup::SetMergeSlot(int previous, int next) {
    if (previous < next) AddLine(*UIINMergeSlot, TableKeys::Localize_Popup9, std::to_string(next));
    return this;
}

UIUserLevelUpPopup* UIUserLevelUpPopup::SetMPRecovery(float rate) {
    // A rate of 0.25 reads as 25%, and one above 1 stops at 100%.
    const int percent = SaturateCast<int>(Clamp01(rate) * 100);
    if (rate > 0) AddLine(*UIINMPRecovery, TableKeys::Localize_Popup10, Format("{0}%", percent));
    return this;
}

// Does not go through AddLine, so elemCount, and with it the panel's height, leaves the jewel line
// out. Without a bonus the ads button stays hidden, as Initialize left it.
UIUserLevelUpPopup* UIUserLevelUpPopup::SetRewardJewelActive(int bonusJewel) {
    if (bonusJewel <= 0) return this;
    addJewelCount = bonusJewel;
    UIINJewelReward->SetText(Format("x {0}", bonusJewel));
    UIINJewelReward->SetShow();
    ButtonAds->SetActive(true);
    return this;
}

void UIUserLevelUpPopup::Initialize() {
    UIBasePopup::Initialize();
    for (UIItemIconNText* line : Lines()) line->Inits();
    for (Node* part : {ButtonAds, LevelUpFrame, ButtonFrame}) part->SetActive(false);
    AnimatorMainFrame->SetActive(false);
    elemCount = addPieceCount = addJewelCount = 0;
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_UserLV_Impression));
}

void UIUserLevelUpPopup::OnEnter() {
    SetCloseLock(true);
    // With an innerHeight of 300 and a lineHeight of 50, say, three lines make 450. The height has
    // to be set before panelTop is worked out, because that sum includes the panel's upper edge,
    // which moves with it.
    RectInner->SetHeight(innerDefaultHeight + elemHeightUnit * static_cast<float>(elemCount));
    const float panelTop =
        RectInner->Parent()->LocalPosition().y + RectInner->LocalPosition().y + RectInner->LocalRect().max.y;
    LevelUpFrame->SetLocalPosition({LevelUpFrame->LocalPosition().x, panelTop + frameAbovePanel});
}

void UIUserLevelUpPopup::OnRenewal() {
    Rerun(CorAnim(), "Reveal");
}

void UIUserLevelUpPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // Stops a reveal that is still under way, which would otherwise go on switching parts on after
    // the popup has left.
    KillRoutines();
}

void UIUserLevelUpPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("RectInner", RectInner);
    bind.Field("ButtonOk", ButtonOk);
    bind.Field("ButtonAds", ButtonAds);
    bind.Field("LevelUpFrame", LevelUpFrame);
    bind.Field("ButtonFrame", ButtonFrame);
    bind.Field("Hero", Hero);
    bind.Field("TextLevel", TextLevel);
    bind.Field("LinePieceMax", UIINPieceMax);
    bind.Field("LinePieceFull", UIINPieceFull);
    bind.Field("LineMergeSlot", UIINMergeSlot);
    bind.Field("LineMana", UIINMPRecovery);
    bind.Field("LineJewels", UIINJewelReward);
    bind.Value("levelIcon", SpriteLevelupIcon);
    bind.Value("innerHeight", innerDefaultHeight);
    bind.Value("lineHeight", elemHeightUnit);
    bind.Value("frameAbovePanel", frameAbovePanel);
    bind.Action("OnOkClick", &UIUserLevelUpPopup::OnOkClick);
    bind.Action("OnAdsClick", &UIUserLevelUpPopup::OnAdsClick);
}

// The order here is the order of the reveal in CorAnim, with the jewels last.
std::array<UIItemIconNText*, 5> UIUserLevelUpPopup::Lines() const {
    return {UIINPieceMax, UIINPieceFull, UIINMergeSlot, UIINMPRecovery, UIINJewelReward};
}

void UIUserLevelUpPopup::AddLine(UIItemIconNText& line, std::string_view nameKey, std::string_view value) {
    line.SetText(Format("{0} <size=20><color=#18FF00>{1}</color></size>", LocalizeManager::Localize(nameKey), value));
    line.SetShow();
    ++elemCount;
}

// Without any lines the buttons appear after 1.3 + 0.35 + 0.35 = 2 seconds. Each line whose
// Dramatic returns true adds another 0.35, so three lines make it 3.05.
Routine UIUserLevelUpPopup::CorAnim() {
    LevelUpFrame->SetActive(true);
    Hero->SetAnimation("hero", false);
    co_await Seconds(kCheerSeconds);
    Hero->SetAnimation("hero2", true);
    AnimatorMainFrame->SetActive(true);
    co_await Seconds(kRevealStepSeconds);
    for (UIItemIconNText* line : Lines()) {
        if (line->Dramatic()) co_await Seconds(kRevealStepSeconds);
    }
    co_await Seconds(kRevealStepSeconds);
    ButtonFrame->SetActive(true);
}

void UIUserLevelUpPopup::OnOkClick() {
    Finish(onOkCallback, *ButtonOk);
}

void UIUserLevelUpPopup::OnAdsClick() {
    // By the time the video has been watched the popup may be gone. The jewels are captured by
    // value and credited regardless; only the closing needs a popup that is still there and
    // active.
    const auto onWatched = [popup = Ref(this), jewels = addJewelCount] {
        GameData_User_Extensions::AddJewel(DataManager::UserData(), jewels);
        if (popup && popup->ActiveSelf()) popup->Finish(popup->onConsumCallback, *popup->ButtonAds);
    };
    AdsManager::Instance()->ShowRewardVideoAds(onWatched, TableKeys::LogEvent_AD_UserLV_Watch);
}

// Amounts and positions are copied before CloseThen, since a reopened popup would have its counts
// and level text set anew. The icons fly only after the closing, from the copied points.
void UIUserLevelUpPopup::Finish(PopupAction& action, const Node& button) {
    // Closing may open this very popup again, for the next level.
    const int jewels = addJewelCount;
    const int pieces = addPieceCount;
    const Vec2 start = button.Position();
    const Vec2 levelStart = TextLevel->GetNode()->Position();
    SetCloseLock(false);
    CloseThen(action);

    FlyLevel(SpriteLevelupIcon, levelStart);
    RewardFlight().FlyJewels(std::min(jewels, kMaxJewelIcons), start);
    FlyPieces(pieces, start);
}
