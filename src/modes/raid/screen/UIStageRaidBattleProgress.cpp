/*
 * Draws where the raid stands from GameData and the monster now on the field. OnRenewal is the
 * full redraw, also run at battle start: it sets the title and the bar's look, then sizes the
 * bars, places the wave marks and hands over to the base for the monster's info.
 * OnRenewalMonsterHpSliderScale can also be called alone to resize the bars. The stop button asks
 * first and then only posts an event; ending the raid is left to whoever handles it.
 */
#include "modes/raid/screen/UIStageRaidBattleProgress.h"

#include "TableKeys/Localize.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/items/UIItemInfoPopup.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIStageRaidBattleProgressMark);
REGISTER_COMPONENT(UIStageRaidBattleProgress);

namespace {

constexpr float kBossMarkSize = 65;
constexpr float kNormalMarkSize = 50;
constexpr float kSelectedScale = 2;
constexpr float kSelectSeconds = 0.5f;

// The bars of the monster and of its time, by the kind of wave.
constexpr Vec2 kRaidBossBar{550, 55};
constexpr Vec2 kMiddleBossBar{500, 50};
constexpr Vec2 kNormalBar{450, 40};
constexpr float kTimeBarHeight = 22;
// These are size deltas, not widths, hence the zero and the negative: the short bar is 100
// narrower than the raid boss's.
constexpr Vec2 kRaidBossTimeBar{0, kTimeBarHeight};
constexpr Vec2 kShortTimeBar{-100, kTimeBarHeight};

}  // namespace

void UIStageRaidBattleProgressMark::Bind(Binder& bind) {
    bind.Field("ImageOutline", ImageOutline);
    bind.Field("ImageIcon", ImageIcon);
}

void UIStageRaidBattleProgressMark::SetLook(float size, std::string_view icon) {
    GetNode()->SetSize({size, size});
    ImageIcon->SetSprite(icon);
}

void UIStageRaidBattleProgressMark::SetBoss() {
    SetLook(kBossMarkSize, "ui_277");
}

void UIStageRaidBattleProgressMark::SetNormal() {
    SetLook(kNormalMarkSize, "eff_11");
}

void UIStageRaidBattleProgressMark::SetSelect(bool isSelect) {
    ImageOutline->SetActive(isSelect);
    Node* node = GetNode();
    // A tween still running on the mark is killed first, or two would pull at its scale when the
    // selection changes within the half second.
    Tweens::Kill(node);
    Tweens::Scale(node, isSelect ? kSelectedScale : 1, kSelectSeconds)
        .SetEase(isSelect ? Ease::OutBounce : Ease::Linear);
}

void UIStageRaidBattleProgress::Bind(Binder& bind) {
    UIBaseStageBettleProgress::Bind(bind);
    bind.Field("TextTitle", TextTitle);
    bind.Field("ImageLine", ImageLine);
    bind.Field("Marks", Marks);
    bind.Field("RTSlider", RTSlider);
    bind.Field("ImageSliderHPBackground", ImageSliderHPBackground);
    bind.Field("ImageSliderHPFill", ImageSliderHPFill);
    bind.Action("OnStopClick", &UIStageRaidBattleProgress::OnStopClick);
    bind.Action("OnElementalInfoClick", &UIStageRaidBattleProgress::OnElementalInfoClick);
    // OnRenewalMark hides marks beyond the last wave, so a surplus does no harm. Too few would
    // leave the last wave, the boss, without a mark, so the layout is refused at binding.
    if (Marks.size() < static_cast<std::size_t>(GameData::WaveRaidBoss)) bind.Fail("the track needs a mark per wave");
}

void UIStageRaidBattleProgress::OnRenewal() {
    GoStop->SetActive(true);
    const BaseUnit* monster = UnitManager::Instance()->GetMonster();
    // With no monster on the field only the stop button is refreshed; title, bars and marks keep
    // their look until a renewal finds one.
    if (!monster) return;
    SliderBossCoolTime->SetActive(monster->IsLifeTime());

    const GameData& game = DataManager::GameData();
    TextTitle->SetText(Format("{0}\n<size=40>{1}</size>", LocalizeManager::LocalizeRaidField(game.CurrentRaidType()),
                              Format(LocalizeManager::Localize(TableKeys::Localize_Popup31), game.CurrentRaidLevel)));
    const bool isRaidBoss = game.IsRaidBoss();
    // Background, fill and draw type follow the same test and are set on every renewal, since the
    // same images serve all waves; leaving one out would carry the boss's look over to another
    // monster.
    ImageSliderHPBackground->SetSprite(isRaidBoss ? "ui_349" : "ui_109");
    ImageSliderHPFill->SetSprite(isRaidBoss ? "ui_348" : "ui_110");
    ImageSliderHPFill->SetType(isRaidBoss ? ImageType::Filled : ImageType::Sliced);

    OnRenewalMonsterHpSliderScale(true);
    OnRenewalMark();
    OnRenewalMonsterInfo();
}

// False forces the smallest bars whatever the wave. True goes by the wave: 550 by 55 for the raid
// boss, 500 by 50 for a middle boss, 450 by 40 for the rest.
void UIStageRaidBattleProgress::OnRenewalMonsterHpSliderScale(bool isDefault) {
    const GameData& game = DataManager::GameData();
    Node* timeBar = SliderBossCoolTime->GetNode();
    if (!isDefault) {
        RTSlider->SetSizeDelta(kNormalBar);
        return timeBar->SetSizeDelta(kShortTimeBar);
    }
    if (game.IsRaidBoss()) {
        RTSlider->SetSizeDelta(kRaidBossBar);
        timeBar->SetSizeDelta(kRaidBossTimeBar);
    } else if (game.IsRaidMiddleBoss()) {
        RTSlider->SetSizeDelta(kMiddleBossBar);
        timeBar->SetSizeDelta(kShortTimeBar);
    } else {
        RTSlider->SetSizeDelta(kNormalBar);
    }
}

void UIStageRaidBattleProgress::OnRenewalMark() {
    const float width = ImageLine->Size().x;
    constexpr int waves = GameData::WaveRaidBoss;
    // Waves count from 1 and marks from 0: wave 1 selects mark 0, and wave 5 the boss's mark 4.
    const int current = DataManager::GameData().CurrentRaidWave - 1;
    for (int b = 0; b < std::ssize(Marks); ++b) {
        UIStageRaidBattleProgressMark& mark = *Marks[b];
        mark.SetActive(b < waves);
        if (b >= waves) continue;
        // Spreads the marks evenly from one end of the line to the other around its centre. With
        // five waves and a width of 400 they stand at -200, -100, 0, 100 and 200. The cast keeps
        // the division from dropping its fraction, which would pile the first four on the left
        // end.
        mark.GetNode()->SetAnchoredPosition({width * (static_cast<float>(b) / (waves - 1) - 0.5f), 0});
        if (b == waves - 1) {
            mark.SetBoss();
        } else {
            mark.SetNormal();
        }
        // Called for every wave's mark, not just the current one, so the mark of the wave before
        // shrinks back.
        mark.SetSelect(b == current);
    }
}

// Opening the question changes nothing in the raid; the event goes out only on a yes. The callback
// captures nothing, so it does not depend on this component still being there.
void UIStageRaidBattleProgress::OnStopClick() {
    UIPopupManager::Instance()
        ->AddPopup<UIAlertPopup>()
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->SetDescription(LocalizeManager::Localize(TableKeys::Localize_Popup118))
        ->OnOkCallback([] { EventManager::Instance()->OnEvent(eMessage::OnRaidFailClick); })
        ->OnBuild();
}

void UIStageRaidBattleProgress::OnElementalInfoClick() {
    UIPopupManager::Instance()->AddPopup<UIElementalInfoPopup>()->OnBuild();
}
