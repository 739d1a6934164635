/*
 * Spins a reel of items, remembers the one it stops at and settles the cost when the player
 * accepts it. OnEnter shuffles and loads the reel, OnRenewal resets the retry panel and starts the
 * spin, and ScrollerSnapped records the result and brings the panel up. From there OnRetryClick
 * drops that item and builds the popup again, while OnNoRetryClick pays and runs the ok action.
 * Until then the cost is held in jewelsOwed and the save is untouched.
 */
#include "factory/merge/reinforce/UIItemGachaPopup.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "core/Collections.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "factory/merge/automation/Automaton.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "progression/items/UIItemCardSlotController.h"
#include "shop/UISimpleShopPopup.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIItemGachaPopup);

namespace {
constexpr int kPriceStep = 5;
constexpr float kSpinVelocity = -10000;
constexpr float kSkipBrake = 0.1f;
constexpr float kPanelFadeSeconds = 0.5f;
constexpr std::string_view kDrawEvent = TableKeys::LogEvent_Purchase_Gem_UpgradeMachine_MaxDrawCount;
}  // namespace

UIItemGachaPopup* UIItemGachaPopup::SetListData(RecordList<ItemData> items) {
    ItemDataList = std::move(items);
    return this;
}

UIItemGachaPopup* UIItemGachaPopup::SetTitle(std::string_view experience) {
    upgradeEXPLabelUI->SetText(experience);
    return this;
}

UIItemGachaPopup* UIItemGachaPopup::SetJewelsOwed(int jewels) {
    jewelsOwed = jewels;
    return this;
}

void UIItemGachaPopup::Initialize() {
    UIBasePopup::Initialize();
    // The list, the count and the debt must last from one spin to the next, so they are reset here
    // and not in OnEnter or OnRenewal.
    ItemDataList.clear();
    retryCount = 0;
    jewelsOwed = 0;
}

void UIItemGachaPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
    ButtonSkip->SetActive(true);
    AnimatorFocusEffect->Play("Spin");
    // Must come before Reload: ScrollerSnapped looks up the reel's index in this same list, so
    // both need the same order.
    ListExtensions::Shuffle(ItemDataList);
    SlotScroller->Reload(ItemDataList);
}

void UIItemGachaPopup::OnActivation() {
    TextJewels->SetText(ToText(JewelsLeft()));
}

void UIItemGachaPopup::OnRenewal() {
    OnActivation();
    // The last remaining item can't be refused, which also keeps a retry from emptying the list.
    ButtonConsum->SetActive(ItemDataList.size() > 1);
    TextConsumPrice->SetText(Price() == 0 ? LocalizeManager::Localize(TableKeys::Localize_GachaFree) : ToText(Price()));
    // A fade still running from the last spin would bring the panel back and enable its input.
    Tweens::Kill(RetryPanel);
    RetryPanel->SetAlpha(0);
    RetryPanel->SetInputEnabled(false);
    Run(CorSpin());
}

void UIItemGachaPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextExperience", upgradeEXPLabelUI);
    bind.Field("TextPrice", TextConsumPrice);
    bind.Field("Jewels/Amount", TextJewels);
    bind.Field("RetryPanel", RetryPanel);
    bind.Field("ButtonRetry", ButtonConsum);
    bind.Field("ButtonSkip", ButtonSkip);
    bind.Field("Reel", SlotScroller);
    bind.Field("Focus", AnimatorFocusEffect);
    bind.Action("OnSkip", &UIItemGachaPopup::OnSkip);
    bind.Action("OnRetryClick", &UIItemGachaPopup::OnRetryClick);
    bind.Action("OnNoRetryClick", &UIItemGachaPopup::OnNoRetryClick);
}

void UIItemGachaPopup::Awake() {
    SlotScroller->scroller->onSnapped.Add({this, &UIItemGachaPopup::ScrollerSnapped});
}

int UIItemGachaPopup::JewelsLeft() const {
    return DataManager::UserData().jewel - jewelsOwed;
}

int UIItemGachaPopup::Price() const {
    // The count is of retries already made, so they cost 0, 5, 10 and so on. Three retries add 15
    // to the debt.
    return retryCount * kPriceStep;
}

Routine UIItemGachaPopup::CorSpin() {
    co_await NextFrame();
    SlotScroller->AddVelocity(kSpinVelocity);
}

void UIItemGachaPopup::ScrollerSnapped(int index) {
    // Ignores a stop that comes while the popup is hidden or that points past the end of the list.
    if (!ActiveSelf() || index >= std::ssize(ItemDataList)) return;
    SelectItemData = ItemDataList[index];
    SoundManager::OnPlay(TableKeys::Sound_SFXMerge11);
    ShowRetryPopup();
    AnimatorFocusEffect->Play("Show");
}

void UIItemGachaPopup::ShowRetryPopup() {
    ButtonSkip->SetActive(false);
    Tweens::Kill(RetryPanel);
    // Input waits for the end of the fade, so a half-visible button can't take a tap.
    Tweens::Fade(RetryPanel.Get(), 1, kPanelFadeSeconds).OnComplete([this] { RetryPanel->SetInputEnabled(true); });
}

void UIItemGachaPopup::OnSkip() {
    ButtonSkip->SetActive(false);
    // Only slows the reel, so the result still comes through ScrollerSnapped. A speed of -8000
    // drops to -800.
    SlotScroller->scroller->SetVelocity(SlotScroller->scroller->Velocity() * kSkipBrake);
}

void UIItemGachaPopup::OnRetryClick() {
    const int price = Price();
    // Compares with what is left after the debt: with 20 jewels, 10 owed and a price of 15, the
    // shop opens and nothing changes.
    if (JewelsLeft() < price) return UISimpleShopPopup::Open();
    jewelsOwed += price;
    LogManager::SetEventPurchaseJewel(Automaton::Merge.EventWithLevel(kDrawEvent), price);

    ++retryCount;
    // Has to happen before OnBuild, so that the next spin is prepared without the refused item.
    std::erase(ItemDataList, SelectItemData);
    OnBuild();
}

void UIItemGachaPopup::OnNoRetryClick() {
    // Built before the ok action runs, so it keeps the retry count of this draw whatever the
    // action does.
    const LogData event =
        LogData::Create(kDrawEvent).SetParametor({{LogParameterName::MERGE_ITEM_GACHA_RETRYCOUNT, retryCount}});
    // Takes the whole debt at once, before the ok action: 100 jewels with 15 owed become 85.
    DataManager::UserData().jewel = JewelsLeft();
    UIManager::Instance()->Menu->OnRenewalJewel();
    SetCloseLock(false);
    RunOnce(onOkCallback);
    LogManager::SetEvent(event);
}
