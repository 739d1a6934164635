#include "tutorial/items/TutorialStateItemPromotion.h"

#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/state/BaseTutorialStatePage.h"

namespace {

// Lights the row's target without a finger for the row's time, then goes on, tapped or not. Its routine ends with
// the row, so that a row left early by a tap on the hole does not skip the next one as well.
class TutorialStatePageItemPromotion_02 final : public BaseTutorialStatePage {
public:
    void OnPlay() override {
        if (!CurrentTableTutorialData->focusKey.empty() && !ShowFocus(false)) return;
        Run(CorLight());
    }

private:
    Routine CorLight() {
        if (const float duration = CurrentTableTutorialData->duration; duration > 0) {
            co_await Seconds(duration);
        } else {
            co_await NextFrame();
        }
        TutorialManager::Instance()->NextTutorialPage();
    }
};

}  // namespace

void TutorialStateItemPromotion::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kLightPage) {
        SetPage(std::make_unique<TutorialStatePageItemPromotion_02>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}
