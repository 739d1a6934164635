// How one side of the balance test is set: the hero's class and costume, and its helmet and weapon. The line it builds
// is a scratch one, apart from the player's own, so that a test changes nothing of the game.
#pragma once

#include <memory>
#include <string>

#include "data/enums/HeroEnums.h"

class UnitCharacter;
struct FactoryLineData;

struct BalanceTestData final {
    UnitCharacter* Character = nullptr;                  // None while the side has no hero on the field.
    std::shared_ptr<::FactoryLineData> FactoryLineData;  // None until the side is first set.
    eClassType ClassType = eClassType::Sword;
    int SkinValue = 0;  // Index into the class's costumes.
    int HelmetType = 0;
    int HelmetGrade = 0;
    int HelmetLv = 0;
    bool HelmetSkin = false;
    int WeaponType = 0;
    int WeaponGrade = 0;
    int WeaponLv = 0;
    bool WeaponSkin = false;
};

namespace BalanceTestLine {

// A new line of the player's line of that class, dressed as the data says; none when the player has no such line.
// Helmet and weapon types are list indices: an item key k is of type (k mod 10) / 2, which is the helmet's index and
// the weapon's index + 1. Grades are list indices too, one below the grade.
std::shared_ptr<FactoryLineData> Build(const BalanceTestData& data);
// "Helmet - Type: {0}   Lv: {1}   Grade : {2}", and the weapon's likewise; empty without that item.
std::string DescribeHelmet(const FactoryLineData& line);
std::string DescribeWeapon(const FactoryLineData& line);

}  // namespace BalanceTestLine
