/*
 * Shows one drawn item and, on OK, either drops its card into the wallet or melts it into coins.
 * OnEnter compares the drawn grade with the owned one, OnRenewal dresses the screen by that
 * result, and OnOkClick picks the ending by it. Both endings are routines that meet in Finish,
 * which lifts the close lock set by Present and hands over the completion action. SetData has to
 * come before OnEnter, which reads the item at once.
 */
#include "progression/items/reveals/UIItemDrawPopup.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemCoins.h"
#include "progression/items/reveals/DrawSound.h"
#include "progression/items/reveals/UIItemInfoItem.h"
#include "ui/framework/effects/Luminescence.h"
#include "ui/framework/widgets/UICoin.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIItemDrawPopup);

namespace {
constexpr int kMaxEvenCoins = 20;
constexpr float kCoinPunch = 0.5f;
constexpr float kPauseAfterCoins = 0.5f;
constexpr Color kNewColor = Color::Hex(0xffeb04);

struct Stat {
    eAbilityType type;
    bool isPercent;
    std::string_view format;
    float value;
};

// Picks four figures by the item's kind, in the order in which ShowStats fills the rows. Rates are
// fractions turned into whole percents: an atkRate of 1.257 becomes 125.7 and shows as 125%.
std::array<Stat, 4> StatsOf(const ItemData& item) {
    const AbilityDataItem ability = ItemDataExtensions::GetAbilityItem(item);
    const float power = ItemDataExtensions::GetFactoryPower(item);
    if (item.itemType == eItemType::Weapon) {
        return {{{eAbilityType::atk, true, "N0", std::trunc(ability.atkRate * 100)},
                 {eAbilityType::critical, true, "N0", std::trunc(ability.criPer)},
                 {eAbilityType::factoryPower, true, "F1", std::trunc(power)},
                 {eAbilityType::atkSpeed, false, "F1", ability.atkSpeed}}};
    }
    return {{{eAbilityType::hp, true, "N0", std::trunc(ability.hpRate * 100)},
             {eAbilityType::def, false, "N0", std::trunc(ability.def)},
             {eAbilityType::factoryPower, true, "F1", power},
             {eAbilityType::courage, false, "N0", std::trunc(ability.courage)}}};
}
}  // namespace

UIItemDrawPopup* UIItemDrawPopup::SetData(std::shared_ptr<ItemData> drawn) {
    NewItemData = std::move(drawn);
    return this;
}

UIItemDrawPopup* UIItemDrawPopup::SetPrice(eRewardType rewardType, int price, int redrawPrice) {
    redraw.SetPrice(rewardType, price, redrawPrice, isCostJewel);
    return this;
}

UIItemDrawPopup* UIItemDrawPopup::OnComplete(PopupAction action) {
    onComplete = std::move(action);
    return this;
}

void UIItemDrawPopup::Initialize() {
    UIItemRevealPopup::Initialize();
    // The popup is used again, so an action left from the last use must not run after this one.
    // OnComplete therefore has to be called after Initialize.
    onComplete = {};
}

void UIItemDrawPopup::OnEnter() {
    UIItemRevealPopup::OnEnter();
    const auto owned = FindByKey(DataManager::GameData().ItemDataList(), NewItemData->Key);
    // No owned copy, or one of a lower grade, makes the draw better. An equal grade does not, so a
    // second item of the same grade turns into coins.
    isBetter = !owned || owned->gradeLevel < NewItemData->gradeLevel;
    // The stock before the payout, from which TurnIntoCoins counts up.
    coinBase = UIItemCoins::Stock(NewItemData->itemType);
    Present(NewItemData);
    ItemCard->SetExpSlider(false);
    coins->OnRenewal();
    melt.Reset(1);
}

void UIItemDrawPopup::OnActivation() {
    UIManager::Instance()->SetMenuSubState();
}

void UIItemDrawPopup::OnRenewal() {
    const int grade = NewItemData->gradeLevel;
    // Grades up to Rare share the first sprite, and grades beyond the list keep the last. With
    // three sprites, two grades above Rare gives index 2, and so does four above.
    const int band =
        std::clamp(grade - static_cast<int>(eGradeType::Rare), 0, static_cast<int>(bgSpriteGroup.size()) - 1);
    bgImage->SetSprite(bgSpriteGroup[band]);
    ItemCard->PlayGradeEffect();
    TextState->SetActive(true);
    TextState->SetLabel(isBetter ? TableKeys::Localize_ItemStateNew : TableKeys::Localize_Popup62);
    TextState->SetColor(isBetter ? kNewColor : Color::White());
    TextGrade->SetText(LocalizeManager::Localize(static_cast<eGradeType>(grade)));
    GoFanfare->SetActive(isBetter);
    if (isBetter) ShowStats();
    SoundManager::OnPlay(DrawSound(isBetter, grade));
    GoButtonFrame->SetActive(true);
}

void UIItemDrawPopup::OnLeave() {
    UIItemRevealPopup::OnLeave();
    UIManager::Instance()->SetMenuMainState();
}

void UIItemDrawPopup::Bind(Binder& bind) {
    // The base has to bind first, since it fills ItemCard and luminescence, which melt takes over
    // here.
    UIItemRevealPopup::Bind(bind);
    melt.ItemCard = ItemCard;
    melt.cardGlow = luminescence;
    bind.Field("ImageCoin", melt.ImageCoin);
    bind.Field("ImageCoin", melt.coinGlow);
    bind.Field("TextCoin", melt.TextCoin);
    bind.Field("coins", coins);
    bind.Field("TextState", TextState);
    bind.Field("TextGrade", TextGrade);
    bind.Field("GoButtonFrame", GoButtonFrame);
    redraw.Bind(bind);
    bind.Field("bgImage", bgImage);
    bind.Value("backgrounds", bgSpriteGroup);
    // An empty list would put the upper bound of the clamp in OnRenewal at -1, below its lower
    // bound of 0.
    if (bgSpriteGroup.empty()) bind.Fail("'backgrounds' needs a sprite for each band of grades");
    bind.Action("OnRedrawClick", &UIItemDrawPopup::OnRedrawClick);
    bind.Action("OnOkClick", &UIItemDrawPopup::OnOkClick);
}

void UIItemDrawPopup::ShowStats() {
    const auto stats = StatsOf(*NewItemData);
    for (std::size_t i = 0; i < std::min(stats.size(), itemInfos.size()); ++i) {
        itemInfos[i]->SetActivate(true);
        itemInfos[i]->SetInfo(stats[i].type, stats[i].isPercent, stats[i].format)->SetText(stats[i].value, true);
    }
}

// The action stays, since the caller may refuse the draw; a copy runs, since it may also reopen this popup.
void UIItemDrawPopup::OnRedrawClick() {
    PopupAction{onConsumCallback}(this);
}

void UIItemDrawPopup::OnOkClick() {
    // Hidden before the ending starts, so that its buttons can't start another one meanwhile.
    GoButtonFrame->SetActive(false);
    Run(isBetter ? Keep() : TurnIntoCoins());
}

Routine UIItemDrawPopup::Keep() {
    TextState->SetActive(false);
    co_await DropIntoWallet();
    Finish();
}

Routine UIItemDrawPopup::TurnIntoCoins() {
    const std::function<void()> tell = [this] { TextState->SetLabel(TableKeys::Localize_Popup63); };
    co_await melt.Melt(kCoinPunch, tell);

    UICoin* counter = coins->CounterOf(NewItemData->itemType);
    // Shared with the callback, so the sum lives as long as the callback does, even if this
    // routine is killed first.
    const auto arrived = std::make_shared<int>(0);
    // Adds the landed share to the sum, then shows it on top of the old stock: from a base of 100,
    // shares of 2 and 3 show 102 and then 105.
    const std::function<void(int)> count = [counter, arrived, base = coinBase](int share) {
        counter->SetCoin(std::to_string(SaturateAdd(base, *arrived += share)));
    };
    // The wait that follows goes by what has landed: for a grade value of 30, it ends once the
    // shares given to count add up to 30.
    co_await melt.Pay(counter, kMaxEvenCoins, count);
    while (*arrived < ItemDataExtensions::GetGradeValue(*NewItemData)) co_await NextFrame();
    co_await Seconds(kPauseAfterCoins);
    Finish();
}

void UIItemDrawPopup::Finish() {
    SetCloseLock(false);
    CloseThen(onComplete);
}
