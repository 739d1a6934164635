/*
 * Keeps two groups of package notices in step with the player's data: the world screen's floating
 * and hero notices, and the raid lobby's. Each `OnRenewal` asks `GameData` for the offers to show.
 * Hero and raid packages are handed out by position, and a notice is made only when the list is
 * too short. A notice can therefore serve different packages over time, so its click handler reads
 * the current one when touched.
 */
#include "shop/notices/UIPackageNoticeFrame.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "shop/notices/UIHeroPackagePopup.h"
#include "shop/notices/UIPackageNotice.h"
#include "shop/notices/UIRaidPackagePopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIPackageNoticeFrame);
REGISTER_COMPONENT(UIRaidPackageNoticeFrame);

namespace {
// The pattern of every notice; the floating package's is one too.
constexpr std::string_view kNoticeTemplate = "UIPackageNotice";

// The test for hero and raid notices; the floating package's notice gets its own in `Start`.
bool IsShowingAndPurchasable(const UIPackageNotice& notice) {
    const auto& package = notice.PackageData();
    return package && package->isShowing && ShopPackageDataExtensions::IsPurchasable(*package);
}
}  // namespace

void UIPackageNoticeFrame::Bind(Binder& bind) {
    bind.Field("bossNotice", bossNotice);
    bind.Field("RectTransformNotice", RectTransformNotice);
}

void UIPackageNoticeFrame::Start() {
    bossNotice->onClick = [] { EventManager::Instance()->OnEvent(eMessage::OnShopState); };
    // The row's index is one above the world index it asks for: a row with index 3 shows from best
    // world index 2 on.
    bossNotice->isShow = [](const UIPackageNotice& notice) {
        const auto& package = notice.PackageData();
        const auto* row = notice.TableShopData();
        return package && row && package->isShowing &&
               DataManager::GameData().CurrentBestWorldIndex() >= row->index - 1;
    };
}

void UIPackageNoticeFrame::OnRenewal() {
    GameData& game = DataManager::GameData();
    // A null package makes the notice hide itself.
    bossNotice->OnRenewal(game.IsShowLastFloatingData() ? game.GetShowFloatingData(true) : nullptr);
    const auto heroPackages = game.GetShowHeroPackageList();
    for (std::size_t i = 0; i < heroPackages.size(); ++i) {
        UIPackageNotice* notice = i < heroNoticeList.size() ? heroNoticeList[i].Get() : CreateHeroNotice();
        if (notice) notice->OnRenewal(heroPackages[i]);
    }
}

UIPackageNotice* UIPackageNoticeFrame::CreateHeroNotice() {
    Node* copy = Templates::Current().Instantiate(kNoticeTemplate, RectTransformNotice.Get());
    auto* notice = copy ? copy->GetComponent<UIPackageNotice>() : nullptr;
    if (!notice) return nullptr;
    const Ref<UIPackageNotice> self(notice);
    notice->onClick = [self] {
        if (!self || !self->PackageData()) return;
        // The cast is not checked; it relies on this notice being fed from the hero package list
        // alone.
        const auto package = std::static_pointer_cast<ShopHeroPackageData>(self->PackageData());
        UIPopupManager::Instance()->AddPopup<UIHeroPackagePopup>()->SetData(package)->OnBuild();
    };
    notice->isShow = IsShowingAndPurchasable;
    heroNoticeList.emplace_back(notice);
    return notice;
}

void UIPackageNoticeFrame::OnLeave() {
    for (UIPackageNotice* notice : heroNoticeList) notice->StopTimer();
}

void UIRaidPackageNoticeFrame::Bind(Binder& bind) {
    bind.Field("packageNotice", packageNotice);
}

void UIRaidPackageNoticeFrame::Awake() {
    // Hidden until `OnRenewal` has a package for it, since it doubles as the first raid notice.
    packageNotice->SetActive(false);
}

void UIRaidPackageNoticeFrame::OnRenewal() {
    const auto raidPackages = DataManager::GameData().GetShowRaidPackageList();
    for (std::size_t i = 0; i < raidPackages.size(); ++i) {
        if (i >= raidNoticeList.size()) {
            // The bound notice serves as the first, and copies are made for the rest: three
            // packages use it and two copies, and a second renewal with three makes none.
            Node* copy =
                i == 0 ? packageNotice->GetNode() : Templates::Current().Instantiate(kNoticeTemplate, GetNode());
            UIPackageNotice* notice = copy ? copy->GetComponent<UIPackageNotice>() : nullptr;
            // Going on without a new entry would index past the end of `raidNoticeList` below.
            if (!notice) return;
            SetNoticeCallback(*notice);
            raidNoticeList.emplace_back(notice);
        }
        raidNoticeList[i]->OnRenewal(raidPackages[i]);
    }
}

void UIRaidPackageNoticeFrame::SetNoticeCallback(UIPackageNotice& notice) {
    const Ref<UIPackageNotice> self(&notice);
    notice.onClick = [self, frame = Ref(this)] {
        if (!self || !self->PackageData()) return;
        // Held before the renewal below, which may give this notice another package.
        const auto package = std::static_pointer_cast<ShopRaidPackageData>(self->PackageData());
        // Renewed before the popup opens: the card and the notices share the package's timer, and the last to start
        // it keeps it. The card counts down while its popup is open; the notices come back when it closes.
        if (frame) frame->OnRenewal();
        UIPopupManager::Instance()->AddPopup<UIRaidPackagePopup>()->SetData(package)->OnBuild();
    };
    notice.isShow = IsShowingAndPurchasable;
}

void UIRaidPackageNoticeFrame::OnLeave() {
    // The notices themselves stay in the list for the next renewal.
    for (UIPackageNotice* notice : raidNoticeList) notice->StopTimer();
}
