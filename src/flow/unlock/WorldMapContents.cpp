// The locks of the world map's places. Each is a further class of its UIWorldMapButton, which stays in view while
// locked and says what opens it.

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/Training.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/training/TrainingData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "modes/worldmap/UIWorldMapButton.h"

namespace {

// Turns a condition into the state of a button. Derived types supply the test and the text; unlike
// UIContentIcon, this base does not touch the node's activity or scale.
class WorldMapContent : public UIBaseContent {
public:
    void SetUnlock() override { button->SetInteractable(true); }
    void SetLock() override {
        button->SetInteractable(false);
        // The text is built at each locking, so its numbers are those of the loaded tables at that
        // moment.
        button->SetLockText(LockText());
    }

protected:
    using UIBaseContent::UIBaseContent;

    // The button is a component of this same node, so it is bound without a field name.
    void Bind(Binder& bind) override { bind.Self(button); }
    virtual std::string LockText() const = 0;
    static int BestStage() { return DataManager::StageData().bestStage; }

private:
    Ref<UIWorldMapButton> button;
};

struct UIContentAdventureMap final : WorldMapContent {
    UIContentAdventureMap() : WorldMapContent(eContentUnlock::AdventureMap) {}
    // Used as a stage, although the key speaks of a level: it is compared with the best stage. The
    // condition and the lock text both read it here, so they cannot name different numbers.
    static int Stage() { return DataManager::GetDefineInt(TableKeys::Define_ADVENTURE_BUTTON_UNLOCK_LEVEL); }
    // Reaching the stage is enough: with 30 in the table, a best stage of 30 opens the map.
    bool IsContentUnlockable() const override { return BestStage() >= Stage(); }
    std::string LockText() const override {
        return Format(LocalizeManager::Localize(TableKeys::Localize_Adventure6), Stage());
    }
};

struct UIContentRaid final : WorldMapContent {
    UIContentRaid() : WorldMapContent(eContentUnlock::Raid) {}
    static int Stage() { return DataManager::GetDefineInt(TableKeys::Define_RAID_BUTTON_UNLOCK_STAGE); }
    // Strictly greater, unlike the adventure map and the boss challenge: with 50 in the table, a
    // best stage of 50 is still locked and 51 opens the raid. The lock text accordingly asks for
    // the stage to be cleared, not reached.
    bool IsContentUnlockable() const override { return BestStage() > Stage(); }
    std::string LockText() const override {
        return Format(LocalizeManager::Localize(TableKeys::Localize_LockStageClear), Stage());
    }
};

struct UIContentBossChallenge final : WorldMapContent {
    UIContentBossChallenge() : WorldMapContent(eContentUnlock::BossChallenge) {}
    static int Stage() { return DataManager::GetDefineInt(TableKeys::Define_BOSSCHALLENGE_UNLOCKSTAGE); }
    // Here the stage itself counts, in line with a text about reaching it: 50 in the table opens
    // at a best stage of 50.
    bool IsContentUnlockable() const override { return BestStage() >= Stage(); }
    std::string LockText() const override {
        return Format(LocalizeManager::Localize(TableKeys::Localize_LockStageReach), Stage());
    }
};

struct UIContentJewelMiner final : WorldMapContent {
    UIContentJewelMiner() : WorldMapContent(eContentUnlock::JewelMiner) {}
    bool IsContentUnlockable() const override {
        const auto mine = DataManager::GameData().GetTrainingData(TableKeys::Training_Jewel_350030009);
        // A training that has no data yet counts as locked, and so does one at level 0; the first
        // level opens the miner.
        return mine && mine->level > 0;
    }
    std::string LockText() const override { return LocalizeManager::Localize(TableKeys::Localize_LockTraining); }
};

struct UIContentPvP final : WorldMapContent {
    UIContentPvP() : WorldMapContent(eContentUnlock::WorldMapPvP) {}
    bool IsContentUnlockable() const override {
        const auto axe = DataManager::GameData().GetFactoryLineData(eClassType::Axe);
        // Tests the best level and not a current one. A missing axe line keeps the place locked,
        // as does a line whose best level is still 0.
        return axe && axe->bestLevel > 0;
    }
    // This condition has no number from the tables, so the text is used as it is, without Format.
    std::string LockText() const override { return LocalizeManager::Localize(TableKeys::Localize_Colosseum21); }
};

}  // namespace

REGISTER_COMPONENT(UIContentAdventureMap);
REGISTER_COMPONENT(UIContentRaid);
REGISTER_COMPONENT(UIContentBossChallenge);
REGISTER_COMPONENT(UIContentJewelMiner);
REGISTER_COMPONENT(UIContentPvP);
