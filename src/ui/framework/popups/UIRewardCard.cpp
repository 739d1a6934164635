/*
 * Shows one reward in one of three ways, chosen by its type: ShowItem for the item types, ShowSkin
 * for the two skin types and ShowIcon for the rest. OnEnter switches the three parts on or off,
 * blanks the labels and then hands over to one of them. ShowIcon gets its sprite, rate and count
 * from LookOf, while the item and skin cards are given a data object built here just for them.
 */
#include "ui/framework/popups/UIRewardCard.h"

#include "TableKeys/Gear.h"
#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/RecordSearch.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/skins/UISkinCard.h"

REGISTER_COMPONENT(UIRewardCard);

namespace {

// What stands in place of a card. An empty text is not shown.
struct IconLook {
    const Sprite* icon = nullptr;
    std::string rate{};
    std::string count{};
};

// A key without a gear row gives an empty look: a null icon and no texts.
IconLook GearLook(std::string_view gearKey, std::string count) {
    const auto* gear = DataManager::GetTableGearData(gearKey);
    if (!gear) return {};
    return {ResourceManager::GetSprite(gear->IconName),
            Format(LocalizeManager::Localize(TableKeys::Localize_Gear18), gear->gearRate), std::move(count)};
}

IconLook LookOf(const RewardData& reward) {
    using enum eRewardType;
    const eRewardType type = reward.rewardType;
    // An amount of 5 becomes "x5". Only the tickets and Gear pass it on; the other cases leave the
    // count empty and so hidden.
    const std::string count = Format("x{0}", reward.rewardAmount);
    switch (type) {
        case Jewel: return {ResourceManager::GetSpriteJewel(reward.rewardAmount)};
        case GoldTicket_02H:
        case GoldTicket_12H:
        case GoldTicket_48H: return {ResourceManager::GetSprite(type), "", count};
        case MergeStone: return {ResourceManager::GetSprite(type, reward.itemKey)};
        case Gear: return GearLook(reward.itemKey, count);
        case MysteryGear: return {ResourceManager::GetSprite("ui_382"), "?"};
        // The look comes from one fixed gear row, whatever itemKey says, and shows no count.
        case UnlimitGear: return GearLook(TableKeys::Gear_403000001, "");
        default: return {ResourceManager::GetSprite(type)};
    }
}

void ShowText(Text* label, std::string_view text) {
    // The labels are optional in the layout, so a null one is skipped here and callers need not
    // check.
    if (!label) return;
    label->SetActive(!text.empty());
    label->SetText(text);
}

}  // namespace

void UIRewardCard::OnEnter(const RewardData& reward) {
    const eRewardType type = reward.rewardType;
    const bool isItem = GameData::IsItemRewardType(type);
    const bool isSkin = type == eRewardType::SkinCostume || type == eRewardType::SkinItem;
    ImageIcon->SetActive(!isItem && !isSkin);
    ItemCard->SetActive(isItem);
    SkinCard->SetActive(isSkin);
    if (GoHeroPass) GoHeroPass->SetActive(type == eRewardType::HeroPass);
    // ShowItem and ShowSkin write no labels, so without this the name and count of an earlier icon
    // reward would stay beside the card.
    for (Text* label : {TextName, TextRate, TextCount}) ShowText(label, "");

    if (isItem) return ShowItem(reward);
    if (isSkin) return ShowSkin(reward);
    ShowIcon(reward);
}

void UIRewardCard::Bind(Binder& bind) {
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("ItemCard", ItemCard);
    bind.Field("SkinCard", SkinCard);
    bind.Optional("TextRewardName", TextName);
    bind.Optional("TextRate", TextRate);
    bind.Optional("TextCount", TextCount);
    bind.Optional("GoHeroPass", GoHeroPass);
}

void UIRewardCard::ShowIcon(const RewardData& reward) {
    const IconLook look = LookOf(reward);
    ImageIcon->SetSprite(look.icon);
    ShowText(TextName, LocalizeManager::Localize(reward.rewardType, reward.rewardAmount, reward.itemKey));
    ShowText(TextRate, look.rate);
    ShowText(TextCount, look.count);
}

void UIRewardCard::ShowItem(const RewardData& reward) {
    const auto item = std::make_shared<ItemData>(reward.itemKey);
    // The grade is the distance from RandomEquip_Grade1 plus one: that type gives 1, and the value
    // two places after it gives 3. Reordering the enum would change the grades shown here.
    const int grade = static_cast<int>(reward.rewardType) - static_cast<int>(eRewardType::RandomEquip_Grade1) + 1;
    ItemDataExtensions::SetGrade(*item, grade);
    const auto isSameItem = [&](const ItemData& other) { return other.Key == reward.itemKey; };
    // If the player owns an item with this key, the card shows its level; otherwise the new
    // ItemData keeps the level it was created with. Only the level is copied, so the owned item
    // itself is not touched.
    if (const auto owned = FindFirst(DataManager::GameData().ItemDataList(), isSameItem)) item->level = owned->level;
    item->isLock = false;

    ItemCard->OnEnter(item);
    ItemCard->RenewalExp();
    ItemCard->SetDisableActive(false);
    ItemCard->SetExpSlider(false);
    ItemCard->SetCheckActive(false);
    ItemCard->SetAuraActive(true);
}

void UIRewardCard::ShowSkin(const RewardData& reward) {
    // For both skin types rewardAmount is not a quantity but the key of a row in the skin item
    // table, looked up as text: 12 finds the row "12".
    const auto* row = DataManager::GetTableSkinItemData(std::to_string(reward.rewardAmount));
    if (!row) return;
    SkinCard->OnEnter(std::make_shared<SkinData>(row->Key));
    SkinCard->ShowPictureOnly();
}
