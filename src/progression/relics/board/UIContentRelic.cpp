// A relic's place as a content of its own, open once the relic of that table number is owned. Its lock and unlock
// change nothing on screen: the board shows owned and missing relics itself.
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/relic/RelicData.h"
#include "engine/scene/Binder.h"
#include "flow/unlock/UIContentIcon.h"

namespace {

class UIContentRelic final : public UIContentIcon {
public:
    UIContentRelic() : UIContentIcon(eContentUnlock::Relic) {}

    bool IsContentUnlockable() const override {
        const auto relic = DataManager::GameData().GetRelic(num);
        return relic && GameData_Relic_Extensions::IsValid(*relic);
    }
    void SetLock() override {}
    void SetUnlock() override {}

private:
    void Bind(Binder& bind) override { bind.Value("num", num); }

    int num = 0;
};

}  // namespace

REGISTER_COMPONENT(UIContentRelic);
