#include "tutorial/factory/TutorialStateFactoryManagement.h"

#include "core/scene/CameraManager.h"
#include "data/GlobalData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/camera/CameraControl.h"
#include "engine/scene/Node.h"
#include "flow/notice/NoticeIconManager.h"
#include "tutorial/state/TutorialStatePageUnlock.h"

namespace {

// Where the view stands while the management button opens: the first line in sight below the battle.
constexpr Vec2 kUnlockView{0, -2};

// Opens the management button, with the first line brought into view so that its celebration and the hole that
// follows are on screen. With content locking off the button is open already, and the row shows at once.
class TutorialStatePageFactoryManagement_02 final : public TutorialStatePageUnlock {
public:
    TutorialStatePageFactoryManagement_02() : TutorialStatePageUnlock(eContentUnlock::UIFactoryManagement) {}

    void OnPlay() override {
        if (!GlobalData::IsContentLock()) return BaseTutorialStatePage::OnPlay();
        // Moved at once, before the row can lay its hole over the button.
        const CameraManager* cameras = CameraManager::Instance();
        if (cameras->PanAndZoom) cameras->PanAndZoom->Stop();
        if (cameras->MainCamera) cameras->MainCamera->GetNode()->SetPosition(kUnlockView);
        if (cameras->NumericBoundaries && cameras->NumericBoundaries->IsRunning()) cameras->NumericBoundaries->Apply();
        TutorialStatePageUnlock::OnPlay();
    }
};

}  // namespace

void TutorialStateFactoryManagement::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kUnlockPage) {
        SetPage(std::make_unique<TutorialStatePageFactoryManagement_02>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateFactoryManagement::OnComplete() {
    BaseTutorialState::OnComplete();
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
}
