/*
 * Fills the two views of an offer. The coin view draws the reward worked out by the caller, while
 * the card view builds a temporary item from the offer itself.
 */
#include "shop/league/UILeaguePackageFrames.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/item/ItemData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/records/ItemTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemGrade.h"

REGISTER_COMPONENT(UILeaguePackageCoinFrame);
REGISTER_COMPONENT(UILeaguePackageCardFrame);

using namespace TableKeys;

void UILeaguePackageCoinFrame::Bind(Binder& bind) {
    bind.Field("TxtTitle", TxtTitle);
    bind.Field("ImgIcon", ImgIcon);
    bind.Field("TxtCount", TxtCount);
}

void UILeaguePackageCoinFrame::OnEnter(const LeaguePackageData&, const RewardData& reward) {
    // Any reward other than weapon coins is drawn as helmet coins, so this view must be given one
    // of the two.
    const bool isWeapon = reward.rewardType == eRewardType::WeaponCoin;
    TxtTitle->SetLabel(isWeapon ? Localize_CoinType3 : Localize_CoinType4);
    ImgIcon->SetSprite(ResourceManager::GetSprite(isWeapon ? eCoinType::Weapon : eCoinType::Helmet));
    TxtCount->SetText(Format("x{0}", reward.rewardAmount));
}

void UILeaguePackageCardFrame::Bind(Binder& bind) {
    bind.Field("itemCard", itemCard);
    bind.Field("TxtName", TxtName);
    bind.Field("TxtGrade", TxtGrade);
}

void UILeaguePackageCardFrame::OnEnter(const LeaguePackageData& offer) {
    // The member hides the type of the same name, hence the leading colons. The item is new and is
    // not added to the player's list.
    ItemData = std::make_shared<::ItemData>(offer.itemKey);
    ItemDataExtensions::SetGrade(*ItemData, offer.itemGrade);
    ItemData->isLock = false;
    itemCard->OnEnter(ItemData);
    itemCard->SetExpSlider(false);
    const auto* row = DataManager::GetTableItemData(offer.itemKey);
    // A key without a table row is caught before its name is read.
    TxtName->SetText(row ? LocalizeManager::Localize(row->nameKey) : "");
    // The offer's grade is cast directly, so its numbers must match those of eGradeType.
    TxtGrade->SetText(LocalizeManager::Localize(static_cast<eGradeType>(offer.itemGrade)));
}
