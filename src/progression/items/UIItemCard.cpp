/*
 * Draws one item and passes touches on. OnEnter stores a shared pointer to the item, and OnRenewal
 * redraws the card from it, so OnEnter must come before the methods that read the item. AddExp
 * changes that same item and then redraws just the level and experience through RenewalExp. A
 * touch on an owned card goes to the selector group, and OnSelectChange draws the selected state;
 * the info button sends the item on the event bus instead.
 */
#include "progression/items/UIItemCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/SoundManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "progression/items/UIItemGrade.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIItemCard);
REGISTER_COMPONENT(UIItemCardUpgrade);

namespace {
constexpr float kPunchAmount = 0.05f;
constexpr float kPunchSeconds = 0.2f;

// A worn skin lends the item its name.
std::string_view NameKeyOf(const ItemData& item) {
    // Falls from the skin's row to the item's row to the bare key, so an item missing from both
    // tables still gets a label. The view owns nothing and must not outlive what it came from.
    if (const auto& skin = item.SkinData()) {
        if (const auto* skinRow = DataManager::GetTableSkinItemData(skin->Key)) return skinRow->nameKey;
    }
    const TableItemData* row = DataManager::GetTableItemData(item.Key);
    return row ? std::string_view(row->nameKey) : item.Key;
}
}  // namespace

void UIItemCard::OnEnter(std::shared_ptr<::ItemData> item) {
    ItemData = std::move(item);
    OnRenewal();
}

void UIItemCard::OnRenewal() {
    // The leading :: is needed because the member ItemData hides the type of the same name.
    const ::ItemData& item = *ItemData;
    const auto* resource = DataManager::GetTableItemResourceData(ItemDataExtensions::GetItemResourceKey(item));
    TextName->SetLabel(NameKeyOf(item));
    ImageCard->SetSprite(ResourceManager::GetSprite(static_cast<eItemGrade>(item.gradeLevel)));
    ImageIcon->SetSprite(resource ? resource->iconSpriteName : "");
    ImageClassIcon->SetSprite(ResourceManager::GetSpriteClassIcon(item.classType));
    ImageElemental->SetSprite(ElementalData(ItemDataExtensions::GetElemental(item)).GetSprite());
    RenewalExp();

    // A recycled card still bears the marks of its last item. Callers that want a mark set it
    // after OnRenewal, or it is lost here.
    for (Node* mark : {ImageAura, ImageCheck, GoDisable}) mark->SetActive(false);
    GoLock->SetActive(item.isLock);
    // Passing false hides the selection but leaves the item's notice mark alone, so the notice
    // icon below can still show it.
    OnSelectChange(false);
    uiItemGrade->SetGrade(static_cast<eGradeType>(item.gradeLevel))->Show();
    for (Animator* flash : ItemLevelupAuras) flash->SetActive(false);
    NoticeIcon->OnRenewal(item.noticeMarkType);
}

void UIItemCard::RenewalExp() {
    const ::ItemData& item = *ItemData;
    const std::int64_t needed = ItemDataExtensions::GetMaxExp(item);
    const bool isMax = ItemDataExtensions::IsMaxLevel(item);
    // Levels count from 0, so level 0 reads as 1.
    TextLevel->SetText(
        Format("{0} {1}", LocalizeManager::Localize(TableKeys::Localize_Popup30), SaturateAdd(item.level, 1)));
    TextExp->SetText(isMax ? LocalizeManager::Localize(TableKeys::Localize_ExpFull)
                           : Format("{0}/{1}", item.exp, needed));
    // At the highest level the bar is full without a division. Below it, 30 of 120 gives 0.25;
    // without the casts, integer division would give 0.
    SliderExp->SetValue(isMax ? 1 : static_cast<float>(item.exp) / static_cast<float>(needed));
}

void UIItemCard::AddExp(std::int64_t amount) {
    ItemDataExtensions::AddExp(*ItemData, amount);
    // One call flashes at most once, however large the amount.
    if (ItemDataExtensions::UpdateLevelUp(*ItemData)) ShowAura();
    RenewalExp();
}

void UIItemCard::SetSelectGroup(UISelectorGroup* group) {
    // Later calls are ignored, even with another group, so a reused card is not added twice.
    if (SelectorGroup) return;
    SelectorGroup = group;
    group->AddSelector(this);
}

void UIItemCard::OnCardSelect() {
    // Makes no sound, so code can select a card silently; OnCardClick adds the sound for a touch.
    if (IsOwned() && SelectorGroup) SelectorGroup->OnSelect(this);
}

void UIItemCard::OnSelectChange(bool isSelect) {
    GoSelect->SetActive(isSelect);
    if (!isSelect || ItemData->noticeMarkType == eNoticeIconMarkType::None) return;
    // Selecting an item counts as having seen it. The mark is cleared before the event goes out,
    // so a listener that looks at the item no longer finds it.
    ItemData->noticeMarkType = eNoticeIconMarkType::None;
    NoticeIcon->OnRenewal(eNoticeIconMarkType::None);
    UIPopupManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::NoticeIconItemSelect).SetInt(ItemData->itemType));
}

void UIItemCard::SetCheckActive(bool active) {
    ImageCheck->SetActive(active);
}

void UIItemCard::SetDisableActive(bool active) {
    GoDisable->SetActive(active);
}

void UIItemCard::SetAuraActive(bool active) {
    ImageAura->SetActive(active);
}

void UIItemCard::SetExpSlider(bool active) {
    SliderExp->SetActive(active);
}

void UIItemCard::ShowInfoButton(eNoticeIconMarkType skinMark) {
    ButtonInfo->SetActive(IsOwned());
    InfoNotice->OnRenewal(skinMark);
}

void UIItemCard::PlayGradeEffect() {
    uiItemGrade->PlayGradeEffect();
}

void UIItemCard::DoPunchScale() {
    Tweens::PunchScale(GetNode(), Vec2(kPunchAmount), kPunchSeconds);
}

void UIItemCard::Bind(Binder& bind) {
    bind.Field("ImageAura", ImageAura);
    bind.Field("ImageCard", ImageCard);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("ImageClassIcon", ImageClassIcon);
    bind.Field("ImageCheck", ImageCheck);
    bind.Field("ImageElemental", ImageElemental);
    bind.Field("TextName", TextName);
    bind.Field("TextLevel", TextLevel);
    bind.Field("TextExp", TextExp);
    bind.Field("SliderExp", SliderExp);
    bind.Field("GoSelect", GoSelect);
    bind.Field("GoDisable", GoDisable);
    bind.Field("GoLock", GoLock);
    bind.Field("ButtonInfo", ButtonInfo);
    bind.Field("InfoNotice", InfoNotice);
    bind.Field("ItemLevelupAuras", ItemLevelupAuras);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Field("uiItemGrade", uiItemGrade);
    bind.Action("OnCardClick", &UIItemCard::OnCardClick);
    bind.Action("OnCardInfoClick", &UIItemCard::OnCardInfoClick);
}

bool UIItemCard::IsOwned() const {
    // False as well for a card that has no item yet, so touches before OnEnter do nothing.
    return ItemData && !ItemData->isLock;
}

void UIItemCard::ShowAura() {
    // Takes the flashes in turn, so quick level-ups can overlap. With three, the index runs 1, 2,
    // 0; the list must hold at least one, as its size is the divisor.
    nowItemLevelupAuraIndex = (nowItemLevelupAuraIndex + 1) % ItemLevelupAuras.size();
    Animator* flash = ItemLevelupAuras[nowItemLevelupAuraIndex];
    flash->SetActive(true);
    flash->Play("Show");
    flash->GetNode()->SetAsLastSibling();
}

void UIItemCard::OnCardClick() {
    if (!IsOwned() || !SelectorGroup) return;
    // Asked before the selection changes; afterwards this card could already be the selected one
    // and the sound would be missed.
    if (SelectorGroup->GetSelector() != this) SoundManager::OnPlay(TableKeys::Sound_SFXUI4);
    OnCardSelect();
}

void UIItemCard::OnCardInfoClick() {
    if (IsOwned())
        EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnItemCardInfoClick).SetData(ItemData));
}

void UIItemCardUpgrade::OnRenewal() {
    UIItemCard::OnRenewal();
    // Set here and not in RenewalExp, so a level gained through AddExp reaches this mark with the
    // next OnRenewal.
    maxLevel->SetActive(!ItemData->isLock && ItemDataExtensions::IsMaxLevel(*ItemData));
}

void UIItemCardUpgrade::Bind(Binder& bind) {
    // Without the base call, the card's own fields and click actions would stay unbound.
    UIItemCard::Bind(bind);
    bind.Field("maxLevel", maxLevel);
}
