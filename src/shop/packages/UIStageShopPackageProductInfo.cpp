/*
 * Draws one reward in one of three looks: an item card for the equipment grades, a dressed
 * skeleton for a costume, and an icon with text for the rest. SetProduct first resets the parts,
 * then hands over to the look that the type calls for. What rewardAmount means depends on the
 * type: it can be a count, a number of seconds or the key of a skin. ProductText needs no
 * instance, so the wording can be used without a view.
 */
#include "shop/packages/UIStageShopPackageProductInfo.h"

#include "data/DataManager.h"
#include "data/enums/ItemEnums.h"
#include "data/state/reward/RewardData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "progression/items/UIItemGrade.h"
#include "progression/skins/SkinLooks.h"

REGISTER_COMPONENT(UIStageShopPackageProductInfo);

namespace {

constexpr int kSecondsPerHour = 3600;

bool IsCounted(eRewardType type) {
    // The test works on the enum's numbers, so renumbering eRewardType changes which rewards show
    // a count. Number 7 is counted, 8 is not, and 23 stands alone between two uncounted
    // neighbours.
    const int number = static_cast<int>(type);
    return (number >= 2 && number <= 7) || (number >= 13 && number <= 17) || number == 23 ||
           (number >= 25 && number <= 32);
}

// The hours that a gold ticket's name gives; the longest ticket is named after a day's worth.
int TicketHours(eRewardType type) {
    switch (type) {
        case eRewardType::GoldTicket_02H: return 2;
        case eRewardType::GoldTicket_12H: return 12;
        // ProductText asks for the three gold tickets only, so just GoldTicket_48H ends up here.
        default: return 24;
    }
}

bool IsItem(eRewardType type) {
    // Relies on the five grades standing together and in order in the enum, as the grade sum in
    // ShowItem does.
    return type >= eRewardType::RandomEquip_Grade1 && type <= eRewardType::RandomEquip_Grade5;
}

}  // namespace

std::string UIStageShopPackageProductInfo::ProductText(const RewardData& reward) {
    using enum eRewardType;
    const eRewardType type = reward.rewardType;
    const std::string name = LocalizeManager::Localize(type);
    if (type == Jewel || IsCounted(type)) return LocalizeManager::Counted(name, reward.rewardAmount);
    switch (type) {
        case GoldTicket_02H:
        case GoldTicket_12H:
        // The hours go into the name first and the count is added after: three GoldTicket_12H use
        // 12 for the name and 3 for the count.
        case GoldTicket_48H: return LocalizeManager::Counted(Format(name, TicketHours(type)), reward.rewardAmount);
        // The amount is in seconds, so 7200 is shown as 2.
        case BonusOfflineSecond: return Format(name, reward.rewardAmount / kSecondsPerHour);
        case SkipFactoryUpgrade: return Format(name, reward.rewardAmount);
        default: return name;
    }
}

void UIStageShopPackageProductInfo::Bind(Binder& bind) {
    bind.Field("productImage", productImage);
    bind.Field("productText", productText);
    bind.Field("SkeletonCharacter", SkeletonCharacter);
    bind.Field("uiItemGrade", uiItemGrade);
    bind.Field("productCard", productCard);
    bind.Field("productCardHeroIcon", productCardHeroIcon);
    bind.Field("productCardText", productCardText);
    bind.Field("productCardItemIcon", productCardItemIcon);
    bind.Field("inner", inner);
}

void UIStageShopPackageProductInfo::SetProduct(const RewardData& reward) {
    // The same view is filled again for other packages, so what an earlier item or costume hid or
    // showed has to be undone first.
    SkeletonCharacter->SetActive(false);
    productCard->SetActive(false);
    inner->SetActive(true);
    productImage->SetActive(true);
    const eRewardType type = reward.rewardType;
    if (IsItem(type)) return ShowItem(reward);
    if (type == eRewardType::SkinCostume) return ShowCostume(reward);
    productImage->SetSprite(type == eRewardType::Jewel ? ResourceManager::GetSpriteJewel(reward.rewardAmount)
                                                       : ResourceManager::GetSprite(type));
    productText->SetText(ProductText(reward));
}

void UIStageShopPackageProductInfo::ShowItem(const RewardData& reward) {
    // Hidden before the item is looked up. With an empty key or no table row, the product card
    // stays off too and the line shows nothing.
    inner->SetActive(false);
    const auto* item = DataManager::GetTableItemData(reward.itemKey);
    if (reward.itemKey.empty() || !item) return;
    const auto* resource = DataManager::GetTableItemResourceData(item->resourceKey);
    // The distance from the first grade, plus one: RandomEquip_Grade4 is 3 away and gives 4. The
    // number is cast to both eItemGrade and eGradeType, so the two must count grades alike.
    const int grade = static_cast<int>(reward.rewardType) - static_cast<int>(eRewardType::RandomEquip_Grade1) + 1;
    productCard->SetActive(true);
    productCard->SetSprite(ResourceManager::GetSprite(static_cast<eItemGrade>(grade)));
    uiItemGrade->SetGrade(static_cast<eGradeType>(grade))->Show();
    productCardItemIcon->SetSprite(resource ? std::string_view(resource->iconSpriteName) : std::string_view());
    productCardText->SetLabel(item->nameKey);
    productCardHeroIcon->SetSprite(ResourceManager::GetSpriteClassIcon(static_cast<eClassType>(item->classType)));
}

void UIStageShopPackageProductInfo::ShowCostume(const RewardData& reward) {
    productImage->SetActive(false);
    // The typed null picks the overload that takes a sprite rather than a name, and drops the icon
    // of the reward shown before.
    productImage->SetSprite(static_cast<const Sprite*>(nullptr));
    SkeletonCharacter->SetActive(true);
    // Here the amount is no count but the skin's key: 12 looks up the row "12".
    const auto* skin = DataManager::GetTableSkinItemData(std::to_string(reward.rewardAmount));
    if (!skin) return;
    productText->SetLabel(skin->nameKey);
    ::ShowCostume(*SkeletonCharacter, *skin);
}
