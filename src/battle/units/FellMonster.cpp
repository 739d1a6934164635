#include "battle/units/FellMonster.h"

#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"

void FellMonster() {
    auto* monster = dynamic_cast<UnitMonster*>(UnitManager::Instance()->GetMonster());
    // One that is dying already would pay its rewards twice.
    if (!monster || monster->IsDead()) return;
    AbilityData ability = monster->Ability();
    ability.hp = {};
    monster->SetAbility(ability);
    monster->SetState(UnitStateID::Die);
}
