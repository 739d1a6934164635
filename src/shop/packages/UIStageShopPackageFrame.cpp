/*
 * Picks the packages on offer, hands them to the cards, stacks the cards and sizes the frame to
 * fit. OnRenewal does this in a fixed order: the floating card, the static cards, then the height,
 * which counts only cards that are active by then. While the tutorial step is not complete, or
 * when there is nothing to offer, the frame is hidden.
 */
#include "shop/packages/UIStageShopPackageFrame.h"

#include <algorithm>

#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "core/scene/ResolutionManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "shop/packages/UIStageShopFloatingPackageCard.h"
#include "shop/packages/UIStageShopStaticPackageCard.h"

REGISTER_COMPONENT(UIStageShopPackageFrame);

using ShopPackageDataExtensions::IsPurchasable;
using ShopStaticPackageDataExtensions::IsShowTimer;

void UIStageShopPackageFrame::Bind(Binder& bind) {
    bind.Field("floatingPackage", floatingPackage);
    bind.Field("staticPackages", staticPackages);
    bind.Value("top", top);
    bind.Value("bottom", bottom);
}

bool UIStageShopPackageFrame::IsUnlocked() const {
    return DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryManagement);
}

void UIStageShopPackageFrame::OnEnter() {
    if (IsUnlocked()) return OnRenewal();
    SetActive(false);
}

void UIStageShopPackageFrame::OnRenewal() {
    if (IsUnlocked()) {
        SetFloatingPackage();
        ShowStaticPackage();
        CalculateHeight();
        if (HasPackages()) {
            GetNode()->SetSize({GetNode()->Size().x, height});
            return SetActive(true);
        }
    }
    // Reached when locked and when nothing is on offer. GetRectHeight then reports 0, so no gap is
    // left in the shop.
    height = 0;
    SetActive(false);
}

void UIStageShopPackageFrame::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        // A cloud load asks for a renewal by event, while the refresh message renews this frame
        // directly.
        case eMessage::OnCloudLoadSuccess: return EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
        case eMessage::OnRefreshPackageFrame: return OnRenewal();
        default: return;
    }
}

void UIStageShopPackageFrame::OnLeave() {
    floatingPackage->OnLeave();
    for (UIStageShopStaticPackageCard* card : staticPackages) card->OnLeave();
}

void UIStageShopPackageFrame::SetFloatingPackage() {
    // Hidden first, because only OnEnter shows it again; without a package it stays hidden and is
    // not stacked.
    floatingPackage->SetActive(false);
    GameData& game = DataManager::GameData();
    if (const auto package = game.GetShowFloatingData(game.IsShowLastFloatingData())) floatingPackage->OnEnter(package);
}

void UIStageShopPackageFrame::ShowStaticPackage() {
    // Cards filled by an earlier renewal would otherwise stay active and take up height when fewer
    // packages are shown.
    for (UIStageShopStaticPackageCard* card : staticPackages) {
        if (card->ActiveSelf()) card->SetActive(false);
    }
    std::vector<std::shared_ptr<ShopStaticPackageData>> purchasable, soldOut;
    for (const auto& package : DataManager::GameData().ShopStaticPackageDataList()) {
        (IsPurchasable(*package) ? purchasable : soldOut).push_back(package);
    }
    // Latest purchase first, since dataTime is set when a static package is bought: ticks 100,
    // 300, 200 become 300, 200, 100. Equal times keep the order of the list.
    std::ranges::stable_sort(soldOut, std::greater{}, [](const auto& package) { return package->dataTime.Ticks; });
    // A sold-out package without a restock countdown gets no card.
    std::erase_if(soldOut, [](const auto& package) { return !IsShowTimer(*package); });

    std::size_t slot = 0;
    // Packages that can be bought take the first cards. With four cards, three purchasable and two
    // sold out, only the more recently bought of those two is shown.
    for (const auto* list : {&purchasable, &soldOut}) {
        for (const auto& package : *list) {
            if (slot >= staticPackages.size()) return;
            // Must come before OnEnter, which starts the slide, whose delay depends on the index.
            staticPackages[slot]->SetIndex(static_cast<int>(slot));
            staticPackages[slot]->OnEnter(package);
            ++slot;
        }
    }
}

void UIStageShopPackageFrame::CalculateHeight() {
    height = top;
    screenWidth = ResolutionManager::Instance()->CurrentResolution.x;
    const auto place = [this](Component& card) {
        Node* node = card.GetNode();
        // The slides have already begun, but they move x alone, so the y set here holds. With a
        // top of 100 and two cards 300 high, they sit at -100 and -400, and a bottom of 15 makes
        // the height 715.
        node->SetAnchoredPosition({screenWidth, -height});
        height += node->Size().y;
    };
    if (floatingPackage->ActiveSelf()) place(*floatingPackage);
    for (UIStageShopStaticPackageCard* card : staticPackages) {
        if (card->ActiveSelf()) place(*card);
    }
    height += bottom;
}

bool UIStageShopPackageFrame::HasPackages() {
    GameData& game = DataManager::GameData();
    if (game.GetShowFloatingData(game.IsShowLastFloatingData())) return true;
    // Without static cards, a static package could not be shown and must not keep the frame open.
    if (staticPackages.empty()) return false;
    // The same choice as in ShowStaticPackage: purchasable, or sold out with a countdown. Change
    // both together, or an empty frame may appear.
    return std::ranges::any_of(game.ShopStaticPackageDataList(),
                               [](const auto& package) { return IsPurchasable(*package) || IsShowTimer(*package); });
}
