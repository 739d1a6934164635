/*
 * Draws where the battle stands and turns the two boss buttons into changes of the stage data.
 * OnRenewal reads the game data and the present monster, shows or hides the parts that depend on
 * them, and slides the track only if the stage has changed. The button handlers write the new boss
 * state and wave first and put the monster into its Die state last, so that whatever reacts to the
 * death finds the new values.
 */
#include "ui/screens/world/UIStageWorldBattleProgress.h"

#include "battle/allies/UnitEldorado.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UIStageBattleProgressMark);
REGISTER_COMPONENT(UIStageWorldBattleProgress);

namespace {

constexpr float kSlideSeconds = 0.2f;
// The slot from which the current stage's mark slides into the middle.
constexpr int kIncomingSlot = 3;
constexpr Vec2 kHpBarSize{450, 40};
constexpr Vec2 kWorldBossHpBarSize{500, 60};
constexpr float kWorldBossIconScale = 1.2f;

// Null both when there is no monster and when the present one is already dead, so a tap on a boss
// button in either moment changes nothing.
BaseUnit* LivingMonster() {
    BaseUnit* monster = UnitManager::Instance()->GetMonster();
    return monster && !monster->IsDead() ? monster : nullptr;
}

}  // namespace

void UIStageBattleProgressMark::Bind(Binder& bind) {
    bind.Field("Skull", ImageBossIcon);
    bind.Field("TextStage", TextStage);
}

void UIStageBattleProgressMark::SetStage(int stage) {
    SetActive(stage > 0);
    TextStage->SetText(std::to_string(stage));
    ImageBossIcon->SetActive(DataManager::GameData().IsWorldBoss(stage));
}

void UIStageBattleProgressMark::Slide(const Node& from, const Node& to) {
    Node* node = GetNode();
    // A slide that is still under way is dropped and the mark starts again from its slot.
    // Otherwise the old tweens would pull against the new ones.
    Tweens::Kill(node);
    node->SetLocalPosition(from.LocalPosition());
    node->SetSize(from.Size());
    node->SetAlpha(from.Alpha());
    Tweens::LocalMove(node, to.LocalPosition(), kSlideSeconds);
    Tweens::SizeDelta(node, to.Size(), kSlideSeconds);
    Tweens::Fade(node, to.Alpha(), kSlideSeconds);
}

void UIStageWorldBattleProgress::Bind(Binder& bind) {
    UIBaseStageBettleProgress::Bind(bind);
    bind.Field("Slots", RTOffsets);
    bind.Field("Marks", MarkList);
    bind.Field("ImageBossIcon", ImageBossIcon);
    bind.Field("TextWave", TextWave);
    bind.Field("GoBoss", GoBoss);
    bind.Field("GoWave", GoWave);
    bind.Field("LeftDots", gobjLeftDot);
    bind.Action("OnStopClick", &UIStageWorldBattleProgress::OnStopClick);
    bind.Action("OnBossEnterClick", &UIStageWorldBattleProgress::OnBossEnterClick);
    // OnRenewalMark counts the slots and uses the same index for the marks, so a shorter list of
    // marks would be read past its end.
    if (MarkList.size() != RTOffsets.size()) bind.Fail("the track needs one mark for each slot");
}

void UIStageWorldBattleProgress::OnRenewal() {
    const GameData& gameData = DataManager::GameData();
    const BaseUnit* monster = UnitManager::Instance()->GetMonster();
    // The golden statue is no wave and no boss, and no button may send it away.
    const bool isStatue = dynamic_cast<const UnitEldorado*>(monster) != nullptr;
    GoStop->SetActive(!isStatue && gameData.IsBossStage());
    GoBoss->SetActive(!isStatue && gameData.IsBossEnterable());
    GoWave->SetActive(!isStatue);
    SliderBossCoolTime->SetActive(monster && monster->IsLifeTime());

    OnRenewalWave();
    OnRenewalMonsterHpSliderScale(!isStatue);
    OnRenewalMonsterInfo();
    OnRenewalMark();
}

// Passing false forces the normal bar, which is how the golden statue avoids the large one on a
// world boss stage.
void UIStageWorldBattleProgress::OnRenewalMonsterHpSliderScale(bool isDefault) {
    const bool isLarge = isDefault && DataManager::GameData().IsWorldBossStage();
    SliderMonsterHP->GetNode()->SetSize(isLarge ? kWorldBossHpBarSize : kHpBarSize);
}

void UIStageWorldBattleProgress::OnRenewalWave() {
    const GameData& gameData = DataManager::GameData();
    Node* icon = ImageBossIcon->GetNode();
    // The pulse of an earlier boss loops forever, so it has to end before the icon is hidden or
    // animated anew. Since it may end in the middle of a punch, the scale is set afresh below
    // before the next punch starts from it.
    Tweens::Kill(icon);
    icon->SetActive(gameData.IsBossStage());
    if (!gameData.IsBossStage()) {
        const int wave = DataManager::StageData().currentWave;
        return TextWave->SetText(
            Format(LocalizeManager::Localize(TableKeys::Localize_BattleWave), wave, gameData.MaxWaveCount()));
    }

    TextWave->SetText("");
    ImageBossIcon->SetSprite(gameData.IsWorldBossStage() ? "ui_277" : "ui_90");
    icon->SetLocalScale(gameData.IsWorldBossStage() ? kWorldBossIconScale : 1);
    // Two strong punches announce the boss, then a weak one repeats for as long as the icon is
    // left alone.
    Tweens::PunchScale(icon, Vec2(0.5f), 1, 5, 0.2f).SetLoops(2).OnComplete([icon] {
        Tweens::PunchScale(icon, Vec2(0.1f), 2, 3, 0).SetLoops(Tween::kForever).SetLook();
    });
}

void UIStageWorldBattleProgress::OnRenewalMark() {
    const int stage = DataManager::StageData().currentStage;
    // Renewals also come while the stage stays the same, and each would replay the slide.
    // prevStage starts at 0, so the first renewal at stage 1 or later lays out the track.
    if (stage == prevStage) return;
    prevStage = stage;

    gobjLeftDot->SetActive(stage != 1);
    const int count = static_cast<int>(RTOffsets.size());
    for (int i = 0; i < count; ++i) {
        // The mark in slot 3 gets the current stage and comes to rest in slot 2. At stage 10 the
        // marks read 7, 8, 9, 10 and so on; at stage 1 the first three get -2, -1 and 0 and are
        // hidden. The saturating sum keeps a stage near the integer limit from wrapping round to a
        // negative one.
        MarkList[i]->SetStage(SaturateAdd(stage, i - kIncomingSlot));
        // Each mark moves one slot to the left, and the first wraps round to the last slot. With
        // five slots, mark 3 goes to slot 2 and mark 0 to slot 4; that long way across is not
        // seen, because both outer slots are transparent.
        MarkList[i]->Slide(*RTOffsets[i], *RTOffsets[(i + count - 1) % count]);
    }
}

void UIStageWorldBattleProgress::OnStopClick() {
    BaseUnit* monster = LivingMonster();
    if (!monster) return;
    // Hidden at once, without waiting for the next renewal.
    GoStop->SetActive(false);
    StageData& stage = DataManager::StageData();
    stage.bossState = eBossState::Fail;
    stage.bossType = eBossType::None;
    stage.currentWave = 1;
    monster->SetState(UnitStateID::Die);
}

// The present monster makes way, and the boss comes as the next.
void UIStageWorldBattleProgress::OnBossEnterClick() {
    BaseUnit* monster = LivingMonster();
    if (!monster) return;
    GoBoss->SetActive(false);
    StageData& stage = DataManager::StageData();
    // The kind of boss is settled here, before the present monster dies: a stage boss if the stage
    // data says that the next stage is due, otherwise a world boss.
    stage.bossType = StageDataExtensions::IsNextStage(stage) ? eBossType::Stage : eBossType::World;
    stage.currentWave = 0;
    stage.bossState = eBossState::Enter;
    monster->SetState(UnitStateID::Die);
}
