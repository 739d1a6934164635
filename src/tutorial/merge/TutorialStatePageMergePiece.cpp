/*
 * Frames the row's target with the focus hole, has a tap on it come back as this page's own
 * message, then makes the stone and asks for the next page.
 */
#include "tutorial/merge/TutorialStatePageMergePiece.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/merge/MergeTutorialBoard.h"
#include "tutorial/overlay/UICutsceneFocus.h"

void TutorialStatePageMergePiece::OnPlay() {
    UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get();
    if (!focus) return;
    // The stone is made here, not by the button: the screen would put it on any free cell.
    focus->Initialize();
    // Both settings follow Initialize, which turns tap copying back on and restores
    // OnFocusComplete as the message.
    focus->IsCopyButtonEvent(false);
    focus->SetEventMessage(EventMessage::Create(eMessage::TutorialMergePieceClick));
    if (!focus->OnEnter(*CurrentTableTutorialData)) OnClose();
}

void TutorialStatePageMergePiece::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::TutorialMergePieceClick) return;
    GameData& game = DataManager::GameData();
    if (!game.GetMergeSlotData(cell)) return;
    const auto first = game.GetMergeItemData(MergeTutorialBoard::kFirstCell);
    // An empty first cell falls back to a newly created key, even when a match is wanted.
    const std::string key = isMatchingFirst && first ? first->Key : game.GetCreateMergeKey(0);
    MergeTutorialBoard::MakeStone(cell, key);
    TutorialManager::Instance()->OnEvent(EventMessage::Create(eMessage::NextTutorialPage));
}
