#include "tutorial/factory/TutorialStateGoldGear.h"

#include "battle/world/StageStateWorld.h"
#include "core/bus/EventMessage.h"
#include "core/scene/CameraManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/tables/records/ProgressTables.h"
#include "data/tables/records/ShopTables.h"
#include "engine/camera/CameraControl.h"
#include "engine/scene/Node.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/state/TutorialStatePageDelayed.h"
#include "tutorial/state/TutorialStatePagePause.h"
#include "tutorial/state/TutorialStatePageUnlock.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"

namespace {

// Gives the gear and shows it; the tutorial goes on when the reveal closes. The gear is the player's at once, and
// reaches the save with the tutorial's completion.
class TutorialStateGoldGear_03 final : public BaseTutorialStatePage {
public:
    void OnPlay() override {
        TutorialManager::Instance()->SetLockScreen(false);
        const TableGearData* row =
            DataManager::GetTableGearData(TutorialStateGoldGear::kGiftRate, TutorialStateGoldGear::kGiftIndex);
        const RewardData gift{eRewardType::Gear, 1, row ? row->Key : std::string()};
        DataManager::GameData().AddReward(gift);
        UIPopupManager::Instance()
            ->AddPopup<UIRewardEffectPopup>()
            ->SetData({gift})
            ->OnCloseCallback([isShowing = isShowing] {
                if (*isShowing) TutorialManager::Instance()->NextTutorialPage();
            })
            ->OnBuild();
    }

    void OnEvent(EventMessage& message) override {
        if (message.Id() == eMessage::ContentUnlockEffectPopupClose) TutorialManager::Instance()->NextTutorialPage();
    }

protected:
    // A reveal that closes after the row was left must not advance the next one.
    void OnStop() override { *isShowing = false; }

private:
    std::shared_ptr<bool> isShowing = std::make_shared<bool>(true);
};

// Opens the gear token with its celebration; the tutorial goes on when it closes.
class TutorialStateGoldGear_04 final : public TutorialStatePageUnlock {
public:
    TutorialStateGoldGear_04() : TutorialStatePageUnlock(eContentUnlock::GoldGear) {}

protected:
    void OnUnlockClose() override {
        TutorialManager::Instance()->SetLockScreen(true);
        TutorialManager::Instance()->NextTutorialPage();
    }
};

// Points at the gear token, which rides with the battle: the view, still on the line just bought, goes back up to
// the battle, and the hole is laid over the token once the screen has followed the camera.
class TutorialStateGoldGear_05 final : public BaseTutorialStatePage {
public:
    void OnPlay() override {
        const auto* world = GameStateManager::Instance()->GetStage<StageStateWorld>();
        CameraManager* cameras = CameraManager::Instance();
        if (!world || !cameras->MainCamera) return BaseTutorialStatePage::OnPlay();
        if (cameras->PanAndZoom) cameras->PanAndZoom->Stop();
        cameras->SetPosition(world->GetNode()->Position());
        Run(CorShow());
    }

private:
    Routine CorShow() {
        co_await NextFrame();
        BaseTutorialStatePage::OnPlay();
    }
};

}  // namespace

void TutorialStateGoldGear::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kPausePage: SetPage(std::make_unique<TutorialStatePagePause>()); break;
        case kGiftPage: SetPage(std::make_unique<TutorialStateGoldGear_03>()); break;
        case kUnlockPage: SetPage(std::make_unique<TutorialStateGoldGear_04>()); break;
        case kTokenPage: SetPage(std::make_unique<TutorialStateGoldGear_05>()); break;
        // The gear popup opens with a swing; the hole waits till it stands still.
        case kBoostsPage:
        case kOwnedPage: SetPage(std::make_unique<TutorialStatePageDelayed>()); break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateGoldGear::OnComplete() {
    UIPopupManager::Instance()->ClearPopup();
    BaseTutorialState::OnComplete();
}
