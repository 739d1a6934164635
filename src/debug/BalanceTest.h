// A developer scene in which two configured heroes fight each other, one on the left and one on the right, so that
// the duel balance of classes, costumes, weapons and helmets can be watched. It runs without the game states: it sets
// up the services it needs itself, and the battle units report their damage numbers and effects to it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "battle/stage/eBattleZoneDirectionType.h"
#include "core/MonoSingleton.h"
#include "debug/balance/BalanceTestData.h"
#include "engine/routines/Routine.h"

class BaseUnit;
class Dropdown;
class Infinite;
class InputField;
class Slider;
class Text;
class Toggle;

class BalanceTest final : public MonoSingleton<BalanceTest> {
public:
    // Shows a hit, or a dodge, over the test hero of that guid; nothing for another unit.
    void OnDamageTextEffect(const std::string& guid, const Infinite& damage, std::string_view elementalKey,
                            bool isCritical, bool isMiss);

    // Shows that side's settings in the controls, which then set that side.
    void OnDicectionSet(int side);
    // Sets the side from the controls.
    void OnSettingClick();
    // Sends both heroes in anew, once both sides are set.
    void OnStartClick();
    // Ends the fight: every routine stops and both heroes fall.
    void OnResetClick();

    // The parent of the fight's effects; and of its damage numbers, which are drawn with the controls.
    Ref<Node> BattleField;
    Ref<Node> DamageTexts;
    std::map<eBattleZoneDirectionType, BalanceTestData> Data;
    eBattleZoneDirectionType DirectionType = eBattleZoneDirectionType::Left;
    // While the controls are being filled from a side's data, so that they do not write it back.
    bool Pause = false;
    bool Battle = false;

private:
    static constexpr std::size_t kSides = 2;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    bool CreateUnit(eBattleZoneDirectionType side);
    Routine CorBattle();
    void SetPosition(eBattleZoneDirectionType side);
    void UpdateHp(eBattleZoneDirectionType side);
    void CallbackMoveComplete(UnitCharacter* unit);
    void FillTypeOptions();
    void ShowLabels(eBattleZoneDirectionType side);
    UnitCharacter* Opponent(eBattleZoneDirectionType side) const;

    Ref<Dropdown> HeroDropDown, HeroSkinDropDown, HelmetTypeDropDown, HelmetGradeDropDown, WeaponTypeDropDown,
        WeaponGradeDropDown;
    Ref<InputField> HelmetLvInput, WeaponLvInput;
    Ref<Toggle> HelmetSkinToggle, WeaponSkinToggle;
    std::vector<Ref<Slider>> HpSlider;
    std::vector<Ref<Text>> HpTxt, HeroTxt, HelmetTxt, WeaponTxt;
    std::vector<Ref<Node>> CreateTransform;
};
