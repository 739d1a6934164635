// Granting rewards, and reading and spending what they leave behind.

#include <algorithm>

#include "data/state/Counters.h"
#include "data/state/DataHooks.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/user/UserExtensions.h"

using namespace GameData_User_Extensions;

namespace {

void AddGears(UserData& user, std::string_view key, int amount) {
    // A key without a gear record is ignored.
    if (const auto gear = FindByKey(user.gearDataList, key)) Increase(gear->count, amount);
}

void AddMysteryGears(UserData& user, int amount) {
    // Each unit is a draw of its own, so an amount of 3 can go to different gears. A draw that
    // returns nothing adds nothing, and an amount of 0 or less draws nothing.
    for (int i = 0; i < amount; ++i) {
        if (const auto drawn = ShopDailyGearExtensions::GetMysteryGear(user.mysteryGearList))
            AddGears(user, drawn->Key, 1);
    }
}

void GainItem(UserData& user, const RewardData& reward) {
    const auto item = FindByKey(user.itemDataList, reward.itemKey);
    if (!item) return;
    // The grade comes from the reward kind, not from the amount, which plays no part for items.
    ItemDataExtensions::SetGrade(*item, ItemDataExtensions::GetRewardGrade(reward.rewardType));
    item->isLock = false;
}

void GainSkin(GameData& gameData, const RecordList<SkinData>& skins, int key) {
    // Skins are keyed by the plain decimal text of the number, so 12 looks for "12".
    if (const auto skin = FindByKey(skins, std::to_string(key))) {
        skin->isLock = false;
        skin->isGain = true;
        skin->noticeMark = eNoticeIconMarkType::Notice;
    }
    // Runs even when no skin was found.
    gameData.UpdateSkinEffect();
}

// The counter of a kind that is held and then spent one at a time; null for every other kind.
int UserData::*TokenCounter(eRewardType type) {
    // HasReward, GetReward and ConsumeReward all go through this one mapping, so the counter that
    // is shown is also the one that is spent. A new kind that is held and spent like these needs
    // its line here as well as a case in AddReward.
    switch (type) {
        case eRewardType::NormalEquipment: return &UserData::equipBoxNormal;
        case eRewardType::HighEquipment: return &UserData::equipBoxHigh;
        case eRewardType::SkillBook: return &UserData::skillBook;
        case eRewardType::GoldTicket_02H: return &UserData::goldTicket_02H;
        case eRewardType::GoldTicket_12H: return &UserData::goldTicket_12H;
        // The 48H kind lives in a field named 24H. AddReward fills it through AddGoldTicket_24H,
        // so both sides have to change together.
        case eRewardType::GoldTicket_48H: return &UserData::goldTicket_24H;
        default: return nullptr;
    }
}

bool IsSoldOut(const std::shared_ptr<BaseShopPackageData>& package) {
    // A package that does not exist is not sold out, so the bonus tied to it does not count as
    // owned.
    return package && !ShopPackageDataExtensions::IsPurchasable(*package);
}

}  // namespace

// Grants one reward by its kind. Two ranges of kinds are handled first, then the switch takes the
// rest one by one. What the amount means depends on the kind: a count for most, a key for skins,
// and nothing for kinds that only set a flag.
void GameData::AddReward(const RewardData& reward) {
    UserData& user = userData;
    const eRewardType type = reward.rewardType;
    const int amount = reward.rewardAmount;

    if (IsItemRewardType(type)) return GainItem(user, reward);
    // Relies on Relic1 to Relic8 being consecutive in the enum. GetRelic then finds the relic
    // whose row carries this kind in its relicType column.
    if (type >= eRewardType::Relic1 && type <= eRewardType::Relic8) {
        if (const auto relic = GetRelic(type)) GameData_Relic_Extensions::Add(*relic, amount);
        return;
    }
    switch (type) {
        // Jewels and medals also tell the hooks, after the balance has changed, so that a listener
        // reads the new amount.
        case eRewardType::Jewel: AddJewel(user, amount); return DataHooks::Current().OnRenewalJewel();
        case eRewardType::Medal:
            if (amount >= 0) {
                AddMedal(user, amount);
            } else {
                // A negative amount takes medals away, but never more than are held: with 30
                // medals, -50 leaves 0. The amount is widened before the sign is turned because
                // the lowest int has no positive counterpart.
                user.medal -= std::min<uint64_t>(user.medal, -int64_t{amount});
            }
            return DataHooks::Current().OnRenewalMedal();
        case eRewardType::NormalEquipment: return AddEquipBoxNormal(user, amount);
        case eRewardType::HighEquipment: return AddEquipBoxHigh(user, amount);
        case eRewardType::SkillBook: return AddSkillBook(user, amount);
        case eRewardType::WeaponCoin: return AddWeaponCoin(user, amount);
        case eRewardType::HelmetCoin: return AddHelmetCoin(user, amount);
        case eRewardType::GoldTicket_02H: return AddGoldTicket_02H(user, amount);
        case eRewardType::GoldTicket_12H: return AddGoldTicket_12H(user, amount);
        case eRewardType::GoldTicket_48H: return AddGoldTicket_24H(user, amount);
        case eRewardType::MergeStone: return AddStone(user, reward.itemKey, amount);
        case eRewardType::MergeStonePiece: return AddNormalPiece(user, amount);
        case eRewardType::RaidTicket: return AddRaidTicket(user, amount);
        case eRewardType::RaidPoisionJewel: return AddRaidElemetalJewel(user, eCoinType::RaidPoisionJewel, amount);
        case eRewardType::RaidColdJewel: return AddRaidElemetalJewel(user, eCoinType::RaidColdJewel, amount);
        case eRewardType::RaidFireJewel: return AddRaidElemetalJewel(user, eCoinType::RaidFireJewel, amount);
        case eRewardType::RaidJewel: return AddRaidJewel(user, amount);
        case eRewardType::Gear: return AddGears(user, reward.itemKey, amount);
        case eRewardType::MysteryGear: return AddMysteryGears(user, amount);
        case eRewardType::PvPTicket: return Increase(user.pvpTicket, amount);
        case eRewardType::BossChallengeTicket: return user.bossChallengeTicket.AddForceTicket(amount);
        case eRewardType::Rune: return AddRune(user, amount);
        case eRewardType::OfflineSecondAdventure: return AddOfflineSecondAdventure(user, amount);
        // For a skin the amount is its key, not a count.
        case eRewardType::SkinCostume: return GainSkin(*this, user.skinCostumeDataList, amount);
        case eRewardType::SkinItem: return GainSkin(*this, user.skinItemDataList, amount);
        case eRewardType::SkipAdsFairy: return SetSkipAdsFairy(user, true);
        case eRewardType::SkipAdsAll: return SetSkipAdsAll(user, true);
        case eRewardType::BonusOfflineSecond: return AddBonusOfflineSecond(user, static_cast<float>(amount));
        case eRewardType::SkipFactoryUpgrade: return SetSkipFactoryUpgrade(user, amount);
        case eRewardType::SkipAdsDayPass: return SetSkipAdsDayPass(user, static_cast<float>(amount));
        case eRewardType::BonusRaidTicketMax: return AddRaidTicketMaxCount(user, amount);
        case eRewardType::UnlimitGear: return SetUnlimitGear(user, true);
        case eRewardType::BonusPvPTicketMax: return Increase(user.pvpTicketMaxCount, amount);
        case eRewardType::HeroPass: user.HeroPass = true; return;
        case eRewardType::TimeVacation:
        // Both kinds set the same flag, so after either one HasReward answers true for both.
        case eRewardType::VacationMedal: user.VacationPackage = true; return;
        // Kinds without a case change nothing, among them None, which the migration passes for old
        // bonuses that have no counterpart.
        default: return;
    }
}

// Tells whether something of this kind is held or owned. Plain currencies such as Jewel have no
// case and give false, whatever the balance.
bool GameData::HasReward(eRewardType type) const {
    const UserData& user = userData;
    if (const auto counter = TokenCounter(type)) return user.*counter > 0;
    switch (type) {
        case eRewardType::MergeStone: return !user.stoneList.empty();
        case eRewardType::SkipAdsFairy: return user.skipAdsFairy;
        case eRewardType::SkipAdsAll: return user.skipAdsAll;
        case eRewardType::BonusOfflineSecond: return user.bonusOfflineSecond > 0;
        case eRewardType::SkipFactoryUpgrade: return user.skipFactoryUpgrade > 0;
        case eRewardType::SkipAdsDayPass: return user.skipAdsDayPass > 0;
        case eRewardType::BonusRaidTicketMax: return user.raidTicketMaxCount > 0;
        case eRewardType::HeroPass: return user.HeroPass;
        case eRewardType::UnlimitGear: return user.unlimitGear;
        case eRewardType::BonusPvPTicketMax: return user.pvpTicketMaxCount > 0;
        case eRewardType::TimeVacation:
        case eRewardType::VacationMedal: return user.VacationPackage;
        // No flag is stored for the two boss challenge bonuses. They count as owned once their
        // shop package exists and can no longer be bought.
        case eRewardType::BonusBossChallengeTicketMax: return IsSoldOut(ShopBossChallengeTicketPackageData());
        case eRewardType::BonusBossChallengeRelic: return IsSoldOut(ShopBossChallengeRelicBoxPackageData());
        default: return false;
    }
}

// Gives a number for display or use. Counters give what is held, down to 0, while kinds that are
// simply owned or not give 1 or -1: HeroPass is 1 once bought and -1 before. A kind that HasReward
// does not know gives -1 too.
int GameData::GetReward(eRewardType type) const {
    const UserData& user = userData;
    if (const auto counter = TokenCounter(type)) return user.*counter;
    switch (type) {
        // For merge stones this is the step of the first stone in the list, not how many there
        // are.
        case eRewardType::MergeStone: return user.stoneList.empty() ? 0 : user.stoneList.front()->GetStep();
        case eRewardType::BonusOfflineSecond: return SaturateCast<int>(user.bonusOfflineSecond);
        case eRewardType::SkipFactoryUpgrade: return user.skipFactoryUpgrade;
        case eRewardType::SkipAdsDayPass: return SaturateCast<int>(user.skipAdsDayPass);
        default: return HasReward(type) ? 1 : -1;
    }
}

void GameData::ConsumeReward(eRewardType type) {
    // Only the counter kinds and merge stones can be spent; for the others this does nothing.
    if (const auto counter = TokenCounter(type)) Decrease(userData.*counter);
    if (type == eRewardType::MergeStone) SubStone(userData);
}

bool GameData::IsItemRewardType(eRewardType type) {
    // Both ends are included and the five grades must stay consecutive in the enum, since
    // AddReward uses this test to send a reward to GainItem.
    return type >= eRewardType::RandomEquip_Grade1 && type <= eRewardType::RandomEquip_Grade5;
}
