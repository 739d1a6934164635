// Brings a document of an older layout up to date. Every step tests the version that the document came with.

#include <algorithm>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/pass/PassData.h"
#include "data/state/reward/PackageInfoData.h"
#include "data/state/shop/ShopData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/tutorial/TutorialsPassed.h"
#include "data/state/user/UserExtensions.h"
#include "engine/platform/Device.h"

namespace {

void OnVersionCheck_User(UserData& user, int version) {
    // A save of version 1 keeps the answer it has stored.
    if (version > 1) user.isTerms = true;
    if (version <= 7) {
        // Up to version 7 the large amounts were held in another number type. They are converted
        // into the _inf fields, which would otherwise lack the player's progress.
        user.exp_inf = user.exp.ToInfinite();
        user.gold_inf = user.gold.ToInfinite();
        user.bestGold_inf = user.bestGold.ToInfinite();
    }
    if (version <= 8) GameData_User_Extensions::InitializePvP(user);
    if (version <= 9) {
        const auto pass = std::ranges::find(user.passDataList, static_cast<int>(eRewardType::RandomEquip_Grade4),
                                            &PassData::passRewardType);
        // Makes the first pass that rewards a grade 4 item claimable again.
        if (pass != user.passDataList.end()) (*pass)->passRewardGet = false;
    }
    // Older saves carry no usable offset, so the device's present one is stored, in ticks: 540
    // minutes becomes the ticks of 9 hours.
    if (version <= 12) user.localTimeOffset.Ticks = TimeSpan::FromMinutes(Device::Current().UtcOffsetMinutes()).Ticks();
}

void OnVersionCheck_Factory(UserData& user, int version) {
    if (version <= 1) {
        for (const auto& line : user.factoryLineDataList) {
            for (const auto& machine : line->machineList) {
                const auto* row = DataManager::GetTableMachineData(machine->Key);
                // A machine whose row is missing or names no item keeps the key it has.
                if (row && !row->itemKey.empty()) machine->itemKey = row->itemKey;
            }
        }
    }
    if (version <= 7) user.bestFactoryLinePower_inf = user.bestFactoryLinePower.ToInfinite();
}

// Maps the old bonus kinds to the present rewards, which carry other numbers: NormalItemBox was 5
// and NormalEquipment is 2, so a plain cast would grant the wrong thing.
eRewardType ToRewardType(eShopItemRewardType type) {
    switch (type) {
        case eShopItemRewardType::FreeAdsFairy: return eRewardType::SkipAdsFairy;
        case eShopItemRewardType::FreeAdsAll: return eRewardType::SkipAdsAll;
        case eShopItemRewardType::BonusOfflineSecond: return eRewardType::BonusOfflineSecond;
        case eShopItemRewardType::NormalItemBox: return eRewardType::NormalEquipment;
        case eShopItemRewardType::HighItemBox: return eRewardType::HighEquipment;
        case eShopItemRewardType::SkillBook: return eRewardType::SkillBook;
        case eShopItemRewardType::TimeTicket_02H: return eRewardType::GoldTicket_02H;
        case eShopItemRewardType::TimeTicket_12H: return eRewardType::GoldTicket_12H;
        case eShopItemRewardType::TimeTicket_48H: return eRewardType::GoldTicket_48H;
        case eShopItemRewardType::FreeFactoryFreeUpgrade: return eRewardType::SkipFactoryUpgrade;
        case eShopItemRewardType::AdsSkipDayPass: return eRewardType::SkipAdsDayPass;
        // Old kinds without a line here, such as HeroSkin, become None, and AddReward then grants
        // nothing for them.
        default: return eRewardType::None;
    }
}

void OnVersionCheck_Shop(GameData& gameData, int version) {
    UserData& user = gameData.userData;
    if (version <= 2) {
        for (const auto& bonus : user.packageBonus) {
            gameData.AddReward({ToRewardType(bonus->eShopItemRewardType), bonus->packageValue});
        }
        // Offline time won on the adventure map used to be part of the cap itself.
        const float standard = DataManager::GetDefineValue(TableKeys::Define_OFFLINE_MAX_SECOND);
        // Must be read before the cap is reset on the next line. With a standard of 7200 seconds
        // and a stored cap of 9000, the extra 1800 seconds become 30 minutes; a remainder below a
        // minute is dropped.
        const int wonMinutes = SaturateCast<int>(user.maxOfflineSecond - standard) / 60;
        user.maxOfflineSecond = std::trunc(standard);
        gameData.AddReward({eRewardType::OfflineSecondAdventure, wonMinutes});
    }
    // The item boxes are rebuilt from the shop table, one new record for each ItemBox row, and the
    // old records are discarded. Version 1 is left out of the range.
    if (version >= 2 && version <= 11) {
        user.shopItemBoxList.clear();
        for (const TableShopData& row : DataManager::Instance()->TableShopDictionary) {
            if (row.shopItemType != static_cast<int>(eShopItemType::ItemBox)) continue;
            user.shopItemBoxList.push_back(std::make_shared<ShopItemBoxData>(row.Key));
        }
    }
}

void OnVersionCheck_Raid(UserData& user, int version) {
    // Sets the count instead of adding to it, so whatever the old save held is replaced.
    if (version <= 3) user.raidTicket = DataManager::GetDefineInt(TableKeys::Define_RAID_TICKET_START_COUNT);
}

// Each line used to keep its own list of skins.
void OnVersionCheck_Skin(UserData& user, int version) {
    if (version > 4) return;
    for (const auto& line : user.factoryLineDataList) {
        for (const auto& old : line->skinItemDataList) {
            // Costumes are searched before items, and a key found in neither is skipped. When two
            // lines hold the same skin, the later line decides its flags.
            auto skin = FindByKey(user.skinCostumeDataList, old->Key);
            if (!skin) skin = FindByKey(user.skinItemDataList, old->Key);
            if (!skin) continue;
            skin->isGain = old->isGain;
            skin->isLock = old->isLock;
        }
    }
}

void OnVersionCheck_Quest(GameData& gameData, int version) {
    // Reports the total raid level that the player already has, so that the quest does not start
    // from nothing for levels gained before.
    if (version <= 6) gameData.OnEventQuest(eQuestTimingType::RaidTotalLevel, 0, 0, 0, gameData.GetRaidTotalLevel());
}

void OnVersionCheck_BossChallenge(UserData& user, int version) {
    if (version <= 10) user.bossChallengeTicket.AddTicket(DataManager::GetDefineInt(TableKeys::Define_RAID_TICKET_MAX));
}

// Every earlier save was made while the game did not teach itself unless asked: what the player already uses counts
// as taught, and a player past the first lesson gets the first goal.
void OnVersionCheck_Tutorial(GameData& gameData, int version) {
    // Runs as the last step, so Outgrown judges user data that the earlier steps have already
    // converted.
    if (version <= 14) TutorialsPassed::Complete(gameData, TutorialsPassed::Outgrown(gameData.userData));
}

}  // namespace

void GameData::OnVersionCheck() {
    // The steps share this one starting number, and it is not raised between them. A save of
    // version 11 skips the PvP setup and the pass change, but gets the time offset, new item boxes
    // and the tutorial step.
    const int version = userData.versionCode;
    if (version == VersionCode) return;

    OnVersionCheck_User(userData, version);
    OnVersionCheck_Factory(userData, version);
    OnVersionCheck_Shop(*this, version);
    OnVersionCheck_Raid(userData, version);
    OnVersionCheck_Skin(userData, version);
    OnVersionCheck_Quest(*this, version);
    OnVersionCheck_BossChallenge(userData, version);
    OnVersionCheck_Tutorial(*this, version);

    // Written after all the steps, so that they do not run again on the next load. The larger
    // number is kept, so a save from a newer layout is not marked as older.
    userData.versionCode = std::max(version, VersionCode);
}
