/*
 * Builds the popup from the player's data in three parts: the list of held gears, the boost cards
 * and a summary of the running boosts. ReflashSkillCard remakes the list from pooled items,
 * SetGearCard sorts the boosters and deals them to the cards, and ShowSummary counts down to the
 * first boost that ends. A boost message or the closing of the success popup renews all three, the
 * end of the summary's countdown only the last two. Cards keep timers of their own, which OnLeave
 * stops along with the summary's.
 */
#include "progression/gear/UIGearPopup.h"

#include <algorithm>

#include "TableKeys/Gear.h"
#include "TableKeys/Localize.h"
#include "core/RoutineUtil.h"
#include "core/bus/EventMessage.h"
#include "core/pools/SpawnManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/GearShop.h"
#include "progression/gear/UIActivePopup.h"
#include "progression/gear/UIGearCard.h"
#include "progression/gear/UIGearInventory.h"
#include "progression/gear/UIGearUnlimitOffer.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIGearPopup);

using namespace TableKeys;

namespace {
// Its own key: the world's gear token counts down under "GearBooster", and must go on doing so below this popup.
constexpr std::string_view kTimerGearKey = "GearPopupBooster";
constexpr std::string_view kInventoryItem = "UIGearInventory";
constexpr int kFramesUntilOver = 2;
// During the gold-gear tutorial the popup shows only the boosts it speaks of.
constexpr std::size_t kTutorialCards = 2;

bool IsTutorialGear() {
    return DataManager::GameData().IsTutorial(eTutorialState::GoldGear);
}
}  // namespace

void UIGearPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("currentIcon", currentIcon);
    bind.Field("currentRateTxt", currentRateTxt);
    bind.Field("currentTimeTxt", currentTimeTxt);
    bind.Field("gearInvenRoot", gearInvenRoot);
    bind.Field("shopObj", shopObj);
    bind.Field("unlimitObj", unlimitObj);
    bind.Field("UIMask", UIMask);
    bind.Field("GoEmpty", GoEmpty);
    bind.Field("gearCards", gearCards);
    bind.Action("OnActivePopup", &UIGearPopup::OnActivePopup);
    bind.Action("OnShopEnter", [](const Argument&) { GearShop::Enter(); });
    bind.Action("OnUnlimitPopup", [](const Argument&) { UIGearUnlimitOffer::Open(); });
}

void UIGearPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Only the list is filled here; the cards and the summary are drawn by OnRenewal.
    ReflashSkillCard();
    UIMask->SetClips(!IsTutorialGear());
    shopObj->SetActive(DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryManagement) &&
                       GearShop::IsOpen());
}

// The running list above shares the cards' countdowns, and stops them when it closes.
void UIGearPopup::OnActivation() {
    // The list is empty before the first SetGearCard, after OnLeave and for a player without
    // boosters; in none of these cases is there a countdown to bring back.
    if (!boosterData.empty()) SetGearCard();
}

void UIGearPopup::OnRenewal() {
    SetGearCard();
    ShowSummary();
}

void UIGearPopup::OnLeave() {
    UIBasePopup::OnLeave();
    TimerManager::Instance()->StopTimer(kTimerGearKey);
    for (const auto& card : gearCards) card->OnLeave();
    boosterData.clear();
}

void UIGearPopup::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::OnGearBooster && message.Id() != eMessage::GearSuccessPopupClose) return;
    // Using a gear changes the held counts as well as the boosts, so the list is remade along with
    // the cards.
    ReflashSkillCard();
    OnRenewal();
}

void UIGearPopup::ReflashSkillCard() {
    // The exchange empties gearIvenList before the items go back to the pool, so
    // CreateGearInventory starts from a size of zero.
    for (const auto& item : std::exchange(gearIvenList, {})) {
        if (item) SpawnManager::UIPool()->Despawn(item->GetNode());
    }
    CreateGearInventory();
    GoEmpty->SetActive(gearIvenList.empty());
}

void UIGearPopup::CreateGearInventory() {
    const auto& gears = DataManager::UserData().gearDataList;
    // When called on an emptied list, this returns only if the player has no gear entries at all.
    if (gearIvenList.size() >= gears.size()) return;
    gearDataList.assign(gears.begin(), gears.end());
    // Highest rate first, then the longest: rate 5 for 10, rate 2 for 30, rate 2 for 10. Sorting a
    // copy leaves the player's own list in its order.
    std::ranges::stable_sort(gearDataList, [](const auto& a, const auto& b) {
        return a->rate != b->rate ? a->rate > b->rate : a->duration > b->duration;
    });
    for (const auto& gear : gearDataList) {
        // An entry can remain in the player's data with none held; it gets no line.
        if (gear->count <= 0) continue;
        auto* item = SpawnManager::UIPool()->Spawn<UIGearInventory>(kInventoryItem, gearInvenRoot);
        // Without an item from the pool the list ends here and keeps the lines made so far.
        if (!item) break;
        item->GetNode()->SetLocalPosition({});
        item->GetNode()->SetLocalScale(1);
        item->OnEnter(gear);
        gearIvenList.emplace_back(item);
    }
    GoEmpty->SetActive(gearIvenList.empty());
}

void UIGearPopup::RemoveGearInventory(const GearData& gear) {
    const auto item = std::ranges::find(gearIvenList, gear.Key, [](const auto& one) { return one->GetData()->Key; });
    if (item == gearIvenList.end()) return;
    // Despawned before the erase, which ends the iterator that leads to the node.
    SpawnManager::UIPool()->Despawn((*item)->GetNode());
    gearIvenList.erase(item);
    GoEmpty->SetActive(gearIvenList.empty());
}

void UIGearPopup::SetGearCard() {
    const auto& boosters = DataManager::UserData().gearBoosterDataList;
    boosterData.assign(boosters.begin(), boosters.end());
    // Two stable passes: by rate from high to low, then the running boosts to the front, with the
    // order by rate kept in both groups. Rate 5 ended, 3 running and 2 running become 3, 2, 5.
    std::ranges::stable_sort(boosterData, std::greater{}, &GearBoosterData::rate);
    std::ranges::stable_partition(boosterData,
                                  [](const auto& one) { return GearBoosterDataExtensions::GetBoosterTime(*one) > 0; });

    // The endless gear's card stands before the boosts that have ended, and in every card left over.
    std::vector<std::shared_ptr<GearBoosterData>> shown = boosterData;
    if (DataManager::UserData().unlimitGear) {
        const auto ended = std::ranges::find_if(
            shown, [](const auto& one) { return GearBoosterDataExtensions::GetBoosterTime(*one) <= 0; });
        // Null is what a card takes for the endless gear. With 3 and 2 running and 5 ended it goes
        // in third; with none ended, find_if gives the end and it goes last.
        shown.insert(ended, nullptr);
    }
    const bool isTutorial = IsTutorialGear();
    for (std::size_t i = 0; i < gearCards.size(); ++i) {
        gearCards[i]->SetActive(!isTutorial || i < kTutorialCards);
        // A card past the end of the list also gets null, and is covered unless the player has the
        // endless gear. Boosters beyond the number of cards are not shown.
        gearCards[i]->OnEnter(i < shown.size() ? shown[i] : nullptr);
    }
}

void UIGearPopup::ShowSummary() {
    const bool hasUnlimited = DataManager::UserData().unlimitGear;
    unlimitObj->SetActive(!hasUnlimited && UIGearUnlimitOffer::IsOffered());

    const GearBoosterDataExtensions::Running boosts = GearBoosterDataExtensions::GetRunning();
    const TableGearData* unlimited = hasUnlimited ? DataManager::GetTableGearData(Gear_403000001) : nullptr;
    // No boost runs. The old countdown is stopped first, as its callback would write over the time
    // text set below.
    if (!boosts.firstToEnd) {
        TimerManager::Instance()->StopTimer(kTimerGearKey);
        currentRateTxt->SetActive(unlimited);
        // Also reached with unlimitGear set when the gear table lacks the endless gear's row.
        if (!unlimited) {
            currentIcon->SetSprite("ui_373");
            currentTimeTxt->SetLabel(Localize_Gear4);
            return;
        }
        currentIcon->SetSprite(unlimited->IconName);
        currentRateTxt->SetText(GearLooks::RateText(unlimited->gearRate));
        currentTimeTxt->SetLabel(Localize_Gear24);
        return;
    }

    const int total = GearBoosterDataExtensions::GetGearRate(DataManager::UserData());
    // The icon stands for the best single rate and the text gives the total, so the two can
    // differ.
    currentIcon->SetSprite(GearLooks::RateIcon(boosts.bestRate));
    currentRateTxt->SetActive(true);
    currentRateTxt->SetText(GearLooks::RateText(total));
    const Ref self(this);
    const auto first = boosts.firstToEnd;
    // Written at once, so that the text does not wait for the timer's first event.
    currentTimeTxt->SetText(GearLooks::TimeLeftText(*first));
    TimerManager::Instance()
        ->SetTimerRealtime(kTimerGearKey, UtilTime::Now(), GearBoosterDataExtensions::GetBoosterTime(*first))
        ->AddEvent([self, first](double) {
            if (self) self->currentTimeTxt->SetText(GearLooks::TimeLeftText(*first));
        })
        ->AddComplete([self] {
            // The wait gives the ended boost time to read as over before OnRenewal looks for the
            // next one. With boosts that have 10 and 30 left, the summary counts down the 10 and
            // then the remaining 20.
            RoutineUtil::WaitFrame(
                [self] {
                    if (self) self->OnRenewal();
                },
                kFramesUntilOver);
        })
        ->OnBuild();
}

// The list opened here shares the cards' timers and stops them as it leaves; OnActivation then
// starts them again.
void UIGearPopup::OnActivePopup() {
    UIPopupManager::Instance()->AddPopup<UIActivePopup>()->OnBuild();
}
