/*
 * Turns a tap into damage on the current monster, with a sound, a hit effect and, if the option is
 * on, a floating number. The damage is worked out afresh for each tap from the factory lines, so
 * nothing is cached here. The tutorial's entry point goes through the same path and then reports
 * the tap.
 */
#include "ui/screens/world/UIStageStateWorldClicker.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "ui/framework/effects/BaseEffect.h"
#include "ui/framework/effects/DamageLabel.h"

REGISTER_COMPONENT(UIStageStateWorldClicker);

namespace {

constexpr double kCriticalPercent = 5;
constexpr int kCriticalFactor = 2;
// In world units, so that the finger does not hide the number.
constexpr Vec2 kLabelOffset{0, 1};
constexpr float kLabelRise = 30;
// The resting size of the number and the strength of the punch around it.
struct LabelLook {
    float scale, punch;
};
constexpr LabelLook kPlainLook{.scale = 1.5f, .punch = 0.1f};
constexpr LabelLook kCriticalLook{.scale = 2.5f, .punch = 0.5f};
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 8;
constexpr Color kCriticalTop = Color::Bytes(229, 30, 0);
constexpr Color kCriticalBottom = Color::Bytes(255, 192, 0);

Infinite TapDamage() {
    GameData& gameData = DataManager::GameData();
    // Brings the abilities of the lines up to date before their attack is summed below; without it
    // the tap would use old values. With a base of 10, a rate of 0.1 and an attack of 500 a tap
    // deals 60, or 120 when critical.
    gameData.UpdateFactoryLineListAbility();
    return Infinite(DataManager::GetDefineValue(TableKeys::Define_TOUCHPOWER_DEFALUT)) +
           gameData.FactoryLineListAtk() * DataManager::GetDefineValue(TableKeys::Define_TOUCHPOWER_RATE);
}

}  // namespace

void UIStageStateWorldClicker::Bind(Binder& bind) {
    GetNode()->SetTouchTarget(true);
    bind.Action("TutorialClick", &UIStageStateWorldClicker::TutorialClick);
}

void UIStageStateWorldClicker::OnPointerClick(const PointerEvent& tap) {
    // Asked for anew each time: a restart takes a monster away without killing it.
    auto* monster = dynamic_cast<UnitMonster*>(UnitManager::Instance()->GetMonster());
    // Covers both an empty field and a unit of another class, since the cast gives null for
    // either. Such a tap has no sound and no effect.
    if (!monster) return;

    Infinite damage = TapDamage();
    const bool isCritical = Util::Math::IsProbability(kCriticalPercent);
    if (isCritical) damage *= kCriticalFactor;
    SoundManager::OnPlay(isCritical ? TableKeys::Sound_SFXTouchHit2 : TableKeys::Sound_SFXTouchHit1);
    monster->OnTouchDamage(damage);

    ShowHit(tap.world);
    if (DataManager::OptionData().isText) OnDamageTextEffect(damage, tap.world + kLabelOffset, isCritical);
}

void UIStageStateWorldClicker::TutorialClick(const PointerEvent& tap) {
    if (DataManager::GameData().IsTutorialComplete(eTutorialState::Clicker)) return;
    OnPointerClick(tap);
    // Sent even if there was no monster to hit, so the tutorial does not depend on one being
    // there.
    EventManager::Instance()->OnEvent(eMessage::TutorialClickerTouch);
}

void UIStageStateWorldClicker::ShowHit(Vec2 point) {
    auto* hit = SpawnManager::EffectPool()->SpawnAt<BaseEffect>("TouchHit", point, GetNode());
    if (!hit) return;
    // A random turn keeps quick taps on one spot from looking alike.
    hit->GetNode()->SetLocalRotation(Random::Range(0.0f, 360.0f));
    hit->Play([hit] { SpawnManager::EffectPool()->Despawn(hit->GetNode()); });
}

void UIStageStateWorldClicker::OnDamageTextEffect(const Infinite& damage, Vec2 point, bool isCritical) {
    Text* label = DamageLabel::SpawnPlain(GetNode(), Util::GetValueText(damage));
    if (isCritical) label->SetGradient(kCriticalTop, kCriticalBottom);
    // Set for plain hits too, so that a label which had a gradient before does not keep it.
    label->SetGradientEnabled(isCritical);

    Node* node = label->GetNode();
    node->SetPosition(point);
    const LabelLook& look = isCritical ? kCriticalLook : kPlainLook;
    // The size comes before the punch, which swings around the scale it finds at its start.
    node->SetLocalScale(look.scale);
    Tweens::PunchScale(node, Vec2(look.punch), kPunchSeconds, kPunchVibrato).SetEase(Ease::OutExpo);
    DamageLabel::Float(label, kLabelRise, 1);
}
