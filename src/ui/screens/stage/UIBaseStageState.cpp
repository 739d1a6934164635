/*
 * Pops a label for a hit or a miss over a hero, looked up by guid at that moment; an unknown guid
 * shows nothing.
 */
#include "ui/screens/stage/UIBaseStageState.h"

#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/DamageLabel.h"

namespace {
constexpr float kRise = 60;
}

void UIBaseStageState::OnHeroDamageText(const std::string& guid, const Infinite& damage, std::string_view elementalKey,
                                        bool isCritical, bool isMiss) {
    const UnitCharacter* hero = UnitManager::Instance()->GetCharacter(guid);
    if (!hero) return;
    Graphic* label = isMiss ? DamageLabel::SpawnMiss(GetNode())
                            : DamageLabel::Spawn(GetNode(), damage.ToStringFull(0, true), elementalKey, isCritical);
    // The label hangs under this screen, not under the hero, so it takes the hero's position once
    // and does not follow later movement.
    label->GetNode()->SetPosition(hero->GetNode()->Position() + Vec2{0, GetHeroDamageTextPositionY()});
    label->GetNode()->SetAsFirstSibling();
    DamageLabel::Pop(label, GetHeroDamageTextScale(), isCritical, kRise);
}
