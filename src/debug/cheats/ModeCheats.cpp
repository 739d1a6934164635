/*
 * Registers commands for raids, the boss challenge, the colosseum and the offers that go with
 * them. Many write straight into UserData and leave it to the screens to pick the value up;
 * RaidLevel also renews the two raid popups. PvPRound acts on the colosseum stage itself, and the
 * two Show commands open their popups directly.
 */
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/user/UserExtensions.h"
#include "debug/cheats/CheatSystem.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/match/UIStageStateColosseum.h"
#include "modes/colosseum/rules/ColosseumLeague.h"
#include "modes/raid/lobby/UIRaidPopup.h"
#include "modes/raid/shop/UIRaidShopPopup.h"
#include "shop/league/UILeaguePackagePopup.h"
#include "shop/pass/UIHeroPassPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {
namespace Rules = GameData_User_Extensions;

UserData& User() {
    return DataManager::UserData();
}

void AddElementalJewel(std::string name, eCoinType coin) {
    // The coin is captured by value because the command runs long after this function has
    // returned.
    Cheats::Add(std::move(name), [coin](int amount) { Rules::AddRaidElemetalJewel(User(), coin, amount); });
}

// Two more defeats, and a change of trophies that the lobby has yet to count.
void GetLeaguePackage() {
    User().pvpLoses = SaturateAdd(User().pvpLoses, 2);
    // A score of 0 or 1 gains a point and a higher one loses a point, so the change cannot take a
    // score below 0.
    User().pvpTotalScoreAdd = User().pvpScore < 2 ? 1 : -1;
    User().todayLeaguePack = false;
}

// Opens the player's first league offer, making one when none is held.
void ShowLeaguePackage() {
    if (User().HeroLeaguePackageList.empty()) ColosseumLeague::MakeOffer(User());
    // Tested again because making an offer may leave the list empty, and front() must not be
    // called on an empty list.
    if (User().HeroLeaguePackageList.empty()) return;
    UILeaguePackagePopup::Open(User().HeroLeaguePackageList.front(), {});
}
}  // namespace

void Cheats::AddModes() {
    Add("RaidJewel", [](int amount) { Rules::AddRaidJewel(User(), amount); });
    AddElementalJewel("RaidJewelCold", eCoinType::RaidColdJewel);
    AddElementalJewel("RaidJewelPoison", eCoinType::RaidPoisionJewel);
    AddElementalJewel("RaidJewelFire", eCoinType::RaidFireJewel);
    Add("RaidTicket", [](int count) { User().raidTicket = count; });
    Add("RaidLevel", [](int num, int level) {
        for (const auto& raid : User().raidDataList) {
            // The stored level is one below the typed one: "RaidLevel 2 5" stores 4 in the raid
            // whose num is 2. A num that no raid has changes nothing.
            if (raid->num == num) raid->level = SaturateAdd(level, -1);
        }
        UIPopupManager::Instance()->RenewalPopup<UIRaidPopup>();
        UIPopupManager::Instance()->RenewalPopup<UIRaidShopPopup>();
    });
    Add("BossChallengeTicket", [](int count) { User().bossChallengeTicket.AddForceTicket(count); });

    // Replaces the pending change instead of adding to it: AddPvPScore 5 followed by MinusPvPScore
    // 3 leaves -3, not 2.
    Add("AddPvPScore", [](int score) { User().pvpTotalScoreAdd = score; });
    // Multiplied with saturation because the lowest int has no positive counterpart and a plain
    // negation would overflow.
    Add("MinusPvPScore", [](int score) { User().pvpTotalScoreAdd = SaturateMultiply(score, -1); });
    Add("ResetPvPHero", [] { FactoryDataExtensions::SetPvPHero(User().pvpPickHero); });
    Add("PvPTotalScore", [](int score) { User().pvpTotalScore = std::max(score, 0); });
    Add("ResetPassReward", [] { DataManager::GameData().ResetPassReward(); });
    Add("ResetHeroPass", [] { User().HeroPass = false; });
    Add("ResetLeaguePackage", [] { User().HeroLeaguePackageList.clear(); });
    Add("GetLeaguePackage", GetLeaguePackage);
    // Settles the running colosseum round: 0 the player's hero falls, 1 the rival's, 2 both, 3 the time runs out.
    Add("PvPRound", [](int outcome) {
        auto* match = GameStateManager::Instance()->GetUIStage<UIStageStateColosseum>();
        // Numbers outside the range take the nearest outcome, so 7 acts as 3, and a missing number
        // counts as 0. When the current stage is not the colosseum there is no match and nothing
        // happens.
        if (match) match->Cheat(static_cast<eColosseumRoundCheat>(std::clamp(outcome, 0, 3)));
    });
    // Straight to the pass and the offers, past the lobby.
    Add("ShowHeroPass", [] { UIHeroPassPopup::Open({}); });
    Add("ShowLeaguePackage", ShowLeaguePackage);
}
