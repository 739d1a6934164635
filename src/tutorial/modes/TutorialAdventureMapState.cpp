/*
 * Swaps in a special page for the milestone row and leaves other rows to the default page. The
 * special page runs as a routine: it looks up the milestone through the open popup, lays the focus
 * hole over it, waits, then places and opens the talk box.
 */
#include "tutorial/modes/TutorialAdventureMapState.h"

#include "core/bus/EventMessage.h"
#include "data/tables/records/ProgressTables.h"
#include "modes/adventure/UIAdventureItem.h"
#include "modes/adventure/UIAdventureMapFrame.h"
#include "modes/adventure/UIAdventurePopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "tutorial/overlay/UICutsceneTalk.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

constexpr float kTalkDelaySeconds = 1;

}  // namespace

void TutorialAdventureMapState::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kMilestonePage) {
        SetPage(std::make_unique<TutorialStatePageAdventureMap_02>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

Routine TutorialStatePageAdventureMap_02::CorFocus() {
    const auto* popup = UIPopupManager::Instance()->FindPopup<UIAdventurePopup>();
    const UIAdventureMapFrame* page = popup ? popup->FirstMapFrame() : nullptr;
    UIAdventureItem* milestone = page ? page->LastItem() : nullptr;
    if (!milestone) {
        OnClose();
        co_return;
    }
    TutorialManager* manager = TutorialManager::Instance();
    if (manager->Focus) {
        manager->Focus->Initialize();
        // Set between Initialize, which shows the finger again, and OnEnter, which reads the flag
        // while it lays out the hole.
        manager->Focus->SetFingerActive(false);
        // The milestone claims its reward by its own tap; the hole only shows where it is, and reports nothing.
        manager->Focus->SetEventMessage(EventMessage::Create(eMessage::None));
        manager->Focus->OnEnter(milestone->GetNode(), eFocusType::Object);
    }
    // The hole takes half a second to close in, so after this wait the talk box is placed against
    // its final size rather than the larger opening one.
    co_await Seconds(kTalkDelaySeconds);
    if (manager->Talk) {
        manager->Talk->PlaceClearOf(manager->Focus ? manager->Focus->Hole() : nullptr, FrontPopupTitle());
        manager->Talk->OnEnter(*CurrentTableTutorialData, true);
    }
}
