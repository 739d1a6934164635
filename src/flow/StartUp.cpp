/*
 * Brings the game up when the game scene is opened by itself. GameSetUp's Awake runs the stages in
 * a fixed order: clock, notations and screen first, then the saved data, then the managers that
 * read it. PrepareProcess guards the clock and the screen with IsValid, so what an earlier scene
 * has set up is kept.
 */
#include "flow/StartUp.h"

#include "bignum/InfiniteSystemManager.h"
#include "bignum/VastSystemManager.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/ResolutionManager.h"
#include "core/time/UnbiasedTime.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/UserData.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/services/NotificationManager.h"

namespace {

class GameSetUp final : public Component {
    void Awake() override {
        StartUp::PrepareProcess();
        // Must come before the isStart check below, so that a requested wipe is done before the
        // save is initialized.
        if (GlobalData::IsDestroyData()) DataManager::DestoryGameData();
        // Only the title refuses another install's save, so the result is of no interest here.
        if (!DataManager::UserData().isStart) DataManager::Instance()->Initialize();
        StartUp::StartManagers();
    }
};

}  // namespace

REGISTER_COMPONENT(GameSetUp);

void StartUp::PrepareProcess() {
    // The device's clock only fills in while no time is set; a time that was set earlier is not
    // overwritten.
    if (!UnbiasedTime::IsValid()) UnbiasedTime::Instance()->SetServerTime(Device::Current().UnixMilliseconds());
    InfiniteSystemManager::Initialize(InfiniteDefault());
    VastSystemManager::Initialize(VastDefault());
    if (!ResolutionManager::IsValid()) ResolutionManager::Instance()->Initialized(GlobalData::StendardResolution());
}

void StartUp::StartManagers() {
    LocalizeManager::Instance()->Initialize();
    SpawnManager::Instance()->Initialize();
    SoundManager::Initialize();
    NotificationManager::Instance()->Initialize();
}
