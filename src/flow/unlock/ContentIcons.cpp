// The widgets that are nothing but a condition. A template adds one to a button as a further class.

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "flow/unlock/UIContentIcon.h"
#include "tutorial/TutorialManager.h"

namespace {

// Opens as soon as the tutorial is running, not only when it is complete, so the widget is there
// for the tutorial that introduces it. Content and tutorial are template arguments, so another
// icon of this kind takes an alias and a registration.
template <eContentUnlock kContent, eTutorialState kTutorial>
struct OpenedByTutorial final : UIContentIcon {
    OpenedByTutorial() : UIContentIcon(kContent) {}
    bool IsContentUnlockable() const override { return ContentUnlockManager::IsTutorialReached(kTutorial); }
};

// The key is a reference parameter because a string_view cannot portably be a template argument by
// value. It must therefore name a constant with static storage.
template <eContentUnlock kContent, const std::string_view& kStepDefine>
struct OpenedByDiscovery final : UIContentIcon {
    OpenedByDiscovery() : UIContentIcon(kContent) {}
    bool IsContentUnlockable() const override {
        // The threshold itself is enough: with a define of 5, step 5 opens the content and step 4
        // does not.
        return static_cast<float>(DataManager::UserData().discoveryMergeItemStep) >=
               DataManager::GetDefineValue(kStepDefine);
    }
};

// A single vacation opens the content; the count is not compared with a table value.
template <eContentUnlock kContent>
struct OpenedByVacation final : UIContentIcon {
    OpenedByVacation() : UIContentIcon(kContent) {}
    bool IsContentUnlockable() const override { return DataManager::UserData().vacationCount > 0; }
};

using UIContentRvReward = OpenedByTutorial<eContentUnlock::None, eTutorialState::TurboBooster>;
using UIContentRebirth = OpenedByTutorial<eContentUnlock::UIRebirth, eTutorialState::Training>;
using UIContentFactoryManagement =
    OpenedByTutorial<eContentUnlock::UIFactoryManagement, eTutorialState::FactoryManagement>;
using UIContentAutoMerge = OpenedByDiscovery<eContentUnlock::AutoMerge, TableKeys::Define_AUTO_UNLOCKLV>;
using UIContentMergeCollection =
    OpenedByDiscovery<eContentUnlock::MergeCollection, TableKeys::Define_MERGE_COLLECTION_UNLOCKLV>;
using UIContentSuperMerge = OpenedByDiscovery<eContentUnlock::SuperMerge, TableKeys::Define_AUTO_AD_UNLOCKLV>;
using UIContentTimeTravel = OpenedByVacation<eContentUnlock::TimeTravel>;
using UIContentVacationPackage = OpenedByVacation<eContentUnlock::VacationPack>;

// Opens in the middle of a tutorial, at one page of it, instead of at its start as
// OpenedByTutorial does.
struct UIContentFactoryUpgrade final : UIContentIcon {
    static constexpr int kUpgradePage = 10;

    UIContentFactoryUpgrade() : UIContentIcon(eContentUnlock::UIFactoryUpgrade) {}
    bool IsContentUnlockable() const override {
        const GameData& gameData = DataManager::GameData();
        // While the tutorial runs, only page 10 passes: pages 9 and 11 both fail. A widget opened
        // on page 10 still stays open on page 11, because the manager no longer holds it as
        // pending. The page is asked for only while this tutorial is running.
        return gameData.IsTutorialComplete(eTutorialState::FactoryPurchase) ||
               (gameData.IsTutorial(eTutorialState::FactoryPurchase) &&
                TutorialManager::Instance()->CurrentPageNumber() == kUpgradePage);
    }
};

// The place of the world map's tab, which opens together with it.
struct UIContentTab final : UIContentIcon {
    UIContentTab() : UIContentIcon(eContentUnlock::Tab) {}
    bool IsContentUnlockable() const override {
        // The same define as the world map's row in kLockedTabs, so both conditions turn true at
        // the same level.
        return DataManager::UserData().level >=
               DataManager::GetDefineInt(TableKeys::Define_WORLDMAP_STATE_BUTTON_UNLOCK_LEVEL);
    }
    // Opening this place also opens the world map's own content. The unlock popup calls SetUnlock
    // again when it gives the widget back; by then the world map is no longer pending, and
    // UnlockContent returns without a second popup.
    void SetUnlock() override {
        UIContentIcon::SetUnlock();
        ContentUnlockManager::Instance()->UnlockContent(eContentUnlock::WorldMap);
    }
};

}  // namespace

REGISTER_COMPONENT(UIContentRvReward);
REGISTER_COMPONENT(UIContentRebirth);
REGISTER_COMPONENT(UIContentFactoryManagement);
REGISTER_COMPONENT(UIContentFactoryUpgrade);
REGISTER_COMPONENT(UIContentAutoMerge);
REGISTER_COMPONENT(UIContentMergeCollection);
REGISTER_COMPONENT(UIContentSuperMerge);
REGISTER_COMPONENT(UIContentTimeTravel);
REGISTER_COMPONENT(UIContentVacationPackage);
REGISTER_COMPONENT(UIContentTab);
