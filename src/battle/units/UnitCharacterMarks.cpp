// What floats around a hero: its courage, its helmet's skill, frost, healing, and at last its ghost.
#include "battle/BattleContext.h"
#include "battle/skills/SkillManager.h"
#include "battle/units/UnitCharacter.h"
#include "core/pools/SpawnManager.h"
#include "core/pools/TweenObjectPool.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/item/ItemData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/effects/BaseEffect.h"

#include "TableKeys/Skill.h"
#include "battle/affects/Attacks.h"

namespace {

// The size a mark swells to and the time of one way: the quick pulse grows to 1.2 in 0.1 seconds
// and takes as long to shrink back.
struct Pulse {
    float scale;
    float seconds;
};
constexpr Pulse kQuickPulse{1.2f, 0.1f};
constexpr Pulse kSlowPulse{1.1f, 0.3f};

constexpr float kSpentScale = 2;
constexpr float kSpentSeconds = 0.5f;
constexpr float kSpentFadeSeconds = 0.2f;

constexpr float kCoinScale = 2;
constexpr float kCoinRise = 100;
constexpr float kCoinSeconds = 0.3f;

constexpr float kGhostScale = 0.4f;
// A hero falls backwards, and its ghost rises from where it lies.
constexpr float kGhostSetBack = 0.5f;
constexpr float kGhostRise = 100;
constexpr float kGhostSeconds = 1;

// The tween loops without end, so a mark shown here beats until HidePulsing pauses it.
void ShowPulsing(Node* mark, Pulse pulse) {
    mark->SetActive(true);
    TweenObjectPool::Play(mark, [mark, pulse] {
        return Tweens::Scale(mark, pulse.scale, pulse.seconds).SetLoops(Tween::kForever, LoopType::Yoyo).SetLook();
    });
}

void HidePulsing(Node* mark) {
    TweenObjectPool::Pause(mark);
    mark->SetActive(false);
}

bool AreHelmetSkillsShown() {
    return GameStateManager::IsValid() && !BattleContext::IsColosseum();
}

}  // namespace

// Clears the other marks first, so that two courage marks are not seen at once. Frost and healing
// go with them.
void UnitCharacter::DramaticSuperHeroEffect() {
    StopMarkEffect();
    ShowPulsing(SpriteSuperHeroEffect, kQuickPulse);
}

void UnitCharacter::DramaticStupidHeroEffect() {
    StopMarkEffect();
    ShowPulsing(SpriteStupidEffect, kQuickPulse);
}

void UnitCharacter::DramaticInvincibleHeroEffect() {
    StopMarkEffect();
    ShowPulsing(SpriteInvincibleEffect, kSlowPulse);
}

// Leaves the other marks alone, so healing can show beside a courage mark.
void UnitCharacter::DramaticHealthEffect() {
    ParticleHealthEffect->SetActive(true);
    ParticleHealthEffect->Play();
}

// Also runs when the hero is disabled and when it starts to die. The helmet's mark is not touched:
// it has its own ending in OnStopItemOptionHelmetEffect.
void UnitCharacter::StopMarkEffect() {
    HidePulsing(SpriteSuperHeroEffect);
    HidePulsing(SpriteStupidEffect);
    HidePulsing(SpriteInvincibleEffect);
    SpriteFrostEffect->SetActive(false);
    ParticleHealthEffect->SetActive(false);
}

// Only frost has a mark of its own here; each row, frost included, still goes on to the base
// class.
void UnitCharacter::OnPlayAbnormalEffect(const TableAbnormalData& row) {
    if (eAbnormalType{row.abnormalType} == eAbnormalType::Frost) SpriteFrostEffect->SetActive(true);
    BaseUnit::OnPlayAbnormalEffect(row);
}

void UnitCharacter::OnStopAbnormalEffect(const TableAbnormalData& row) {
    if (eAbnormalType{row.abnormalType} == eAbnormalType::Frost) SpriteFrostEffect->SetActive(false);
    BaseUnit::OnStopAbnormalEffect(row);
}

void UnitCharacter::DramaticItemOptionHelmetEffect() {
    HideHelmetMark();
    if (!AreHelmetSkillsShown() || !CharacterData || !CharacterData->itemHelmet) return;
    const auto option = ItemDataExtensions::GetItemOptionData(*CharacterData->itemHelmet, eGradeType::SuperLegend);
    if (!option) return;

    SpriteItemOptionHelmetEffect->SetSprite(
        ResourceManager::GetSprite(GameData_ItemOption_Extensions::GetItemOptionHelmetMarkName(*option)));
    ShowPulsing(SpriteItemOptionHelmetEffect->GetNode(), kQuickPulse);
    // A skill already spent still has its mark shown for a moment, to swell and fade away. The
    // mark has to be active before this call, which does nothing for a hidden one.
    if (!CharacterData->helmetSkill) OnStopItemOptionHelmetEffect();
}

// Does nothing when the mark is hidden, so both a death and a disarmed skill may call it without
// checking first.
void UnitCharacter::OnStopItemOptionHelmetEffect() {
    Node* mark = SpriteItemOptionHelmetEffect->GetNode();
    if (!mark->ActiveSelf()) return;
    // The pulse drives the same scale as the tween below, and would fight it if it kept running.
    TweenObjectPool::Pause(mark);
    Tweens::Scale(mark, kSpentScale, kSpentSeconds).SetEase(Ease::OutCubic).OnComplete([this] { HideHelmetMark(); });
    // The fade waits 0.5 - 0.2 = 0.3 seconds, so it ends together with the swelling, whose
    // completion then hides and resets the mark.
    Tweens::Fade(SpriteItemOptionHelmetEffect, 0, kSpentFadeSeconds).SetDelay(kSpentSeconds - kSpentFadeSeconds);
}

// Brings the mark back to its resting look from any point of its ending. The scale tween hangs on
// the node and the fade on the image, so both are killed, and before the reset, or they would
// write over it. Without the reset a spent mark would next appear at double size and fully
// transparent.
void UnitCharacter::HideHelmetMark() {
    Node* mark = SpriteItemOptionHelmetEffect->GetNode();
    HidePulsing(mark);
    Tweens::Kill(mark);
    Tweens::Kill(SpriteItemOptionHelmetEffect);
    mark->SetLocalScale(1);
    SpriteItemOptionHelmetEffect->SetColor(Color::White());
}

// Throws up a coin from where the helmet's mark sits. Where helmet skills are not shown, it just
// hides the mark.
void UnitCharacter::DramaticDaggerGoldEffect() {
    if (!AreHelmetSkillsShown()) return HideHelmetMark();
    const BaseEffect* coin = PlayPooledEffect("Coin");
    if (!coin) return;
    Node* node = coin->GetNode();
    Util::TransformIdentity(Parent(), node, SpriteItemOptionHelmetEffect->GetNode()->Position(), 0, Vec2(kCoinScale));
    Tweens::LocalMoveY(node, kCoinRise, kCoinSeconds).SetRelative().SetEase(Ease::OutBack);
}

// Reads the hero's parent, position and direction, so OnDeadEnter calls it before the hero goes
// back to its pool.
void UnitCharacter::OnDeadGhostEffect() {
    // That skill makes its own, golden ghosts.
    if (SkillManager::Instance()->IsPlaying(TableKeys::Skill_GhostGold_251010007)) return;
    auto* ghost = SpawnManager::EffectPool()->Spawn<Image>("EffectSprite");
    if (!ghost) return;
    Node* node = ghost->GetNode();
    Util::TransformIdentity(Parent(), node, Position() - Vec2(kGhostSetBack * DirectionScaleX(), 0), 0,
                            Vec2(kGhostScale));
    // A restart may have taken it back in mid-air.
    Tweens::Kill(node);
    Tweens::Kill(ghost);
    // A ghost that finished an earlier flight comes back from the pool with its alpha at 0.
    ghost->SetColor(Color::White());
    Tweens::Fade(ghost, 0, kGhostSeconds).SetEase(Ease::InCubic);
    // The rise lasts as long as the fade, so the ghost is returned just as it vanishes. The
    // callback holds the node and not the hero, which is gone by then.
    Tweens::LocalMoveY(node, kGhostRise, kGhostSeconds).OnComplete([node] {
        SpawnManager::EffectPool()->Despawn(node);
    });
}
