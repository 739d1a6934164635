/*
 * Registers commands that add to the player's currencies or clear them; all but Rune then renew
 * the display. RenewBar renews the goods bar alone, and RenewAll the current game state as well.
 * Gold and Medal parse the text themselves and so are not held to the range of an int.
 */
#include <charconv>

#include "data/DataManager.h"
#include "data/state/user/UserExtensions.h"
#include "debug/cheats/CheatSystem.h"
#include "flow/states/GameStateManager.h"
#include "ui/screens/main/UIManager.h"

namespace {
namespace Rules = GameData_User_Extensions;

UserData& User() {
    return DataManager::UserData();
}

void RenewBar() {
    UIManager::Instance()->OnRenewalGoods();
}

void RenewAll() {
    RenewBar();
    GameStateManager::Instance()->OnRenewal();
}

void AddCoins(int weapon, int helmet) {
    Rules::AddWeaponCoin(User(), weapon);
    Rules::AddHelmetCoin(User(), helmet);
    GameStateManager::Instance()->OnRenewal();
}

template <class T>
void Clear(T& currency) {
    currency = {};
    RenewAll();
}
}  // namespace

void Cheats::AddCurrencies() {
    Add("Gold", [](const CheatArguments& arguments) {
        // Text that cannot be read as a number adds a default Infinite instead of failing.
        User().gold_inf += Infinite::ToInfinite(arguments.text).value_or(Infinite{});
        RenewAll();
    });
    Add("Jewel", [](int amount) {
        Rules::AddJewel(User(), amount);
        RenewBar();
    });
    Add("Medal", [](const CheatArguments& arguments) {
        const char* end = arguments.text.data() + arguments.text.size();
        std::uint64_t amount = 0;
        // The number must reach the end of the text: "25" is added, "25x" and "-5" are not. A
        // number too large for 64 bits is read to its end but leaves amount at 0, so it adds
        // nothing.
        if (std::from_chars(arguments.text.data(), end, amount).ptr == end) Rules::AddMedal(User(), amount);
        RenewBar();
    });
    Add("ItemCoin", [](int amount) { AddCoins(amount, amount); });
    Add("WeaponCoin", [](int amount) { AddCoins(amount, 0); });
    Add("HelmetCoin", [](int amount) { AddCoins(0, amount); });
    Add("Rune", [](int amount) { Rules::AddRune(User(), amount); });

    Add("ClearGold", [] { Clear(User().gold_inf); });
    Add("ClearJewel", [] { Clear(User().jewel); });
    Add("ClearMedal", [] { Clear(User().medal); });
    Add("ClearItemCoin", [] {
        // Set before Clear, whose renewal then shows both coins as cleared.
        User().helmetCoin = 0;
        Clear(User().weaponCoin);
    });
}
