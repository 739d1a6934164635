/*
 * Shows what the next press will put on the board and asks the merge state to put it there. A won
 * stone goes before the pieces, both in what is shown and in what is spent. Payment follows only
 * on a success answered through the event, and OnRenewalMergePiece then brings the frame's numbers
 * up to date by way of UIStageStateMerge.
 */
#include "factory/merge/screen/UIMergeCreateStoneFrame.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/enums/FactoryEnums.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIMergeCreateStoneFrame);

namespace {
using namespace TableKeys;
namespace User = GameData_User_Extensions;

void Refuse(std::string_view reason) {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(reason))->OnBuild();
}
}  // namespace

void UIMergeCreateStoneFrame::OnRenewal() {
    const GameData& game = DataManager::GameData();
    const UserData& user = game.userData;
    // The front of stoneList is read below on the strength of this answer, so it must be false
    // whenever that list is empty.
    const bool holdsStone = game.HasReward(eRewardType::MergeStone);

    ImageStone->SetActive(holdsStone);
    ImagePiece->SetActive(!holdsStone);
    // Without a won stone the text counts pieces against their normal limit, such as 7/20; with
    // one, it counts that stone's own current and greatest number.
    if (!holdsStone) {
        TextTitle->SetLabel(Localize_Merge4);
        TextReinforce->SetText(Format("{0}/{1}", user.piece, User::GetNormalPieceMaxCount(user)));
    } else if (const auto& held = *user.stoneList.front(); const auto* row = DataManager::GetTableMergeData(held.Key)) {
        ImageStone->SetSprite(row->spriteName);
        TextTitle->SetLabel(row->nameKey);
        TextReinforce->SetText(Format("{0}/{1}", held.curCount, held.maxCount));
    }
    // Lit for a waiting stone or a full store of pieces, but not for pieces that are merely there.
    NoticeIcon->OnRenewal(holdsStone || User::IsNormalPieceFull(user));
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::MergeTab);
}

void UIMergeCreateStoneFrame::OnCraeteMergeItemClick() {
    GameData& game = DataManager::GameData();
    // Settled once, before the request, so that the kind asked for is also the kind that is paid.
    const bool holdsStone = game.HasReward(eRewardType::MergeStone);
    if (!holdsStone && game.userData.piece <= 0) return Refuse(Localize_ToastMassage02);

    EventMessage request(eMessage::OnCreateMergeStone);
    // By name: the button can still be hit while the camera leaves, and an unanswered request reads as a success.
    EventManager::Instance()->OnEvent(eGameState::Merge, request.SetInt(game.GetReward(eRewardType::MergeStone)));
    // The answer lies in the first out value of the same message, which is why the message is a
    // named variable and not a temporary.
    if (eMergeResult{request.GetOutInt(0)} == eMergeResult::Success) {
        if (holdsStone) {
            game.ConsumeReward(eRewardType::MergeStone);
        } else {
            --game.userData.piece;
        }
        EventManager::Instance()->OnEvent(eMessage::OnRenewalMergePiece);
    } else {
        Refuse(Localize_ToastMassage01);
    }
    // Heard on success and on a refusal by the board, but not when there was nothing to spend, as
    // that returns earlier.
    SoundManager::OnPlay(Sound_SFXMerge1);
}

void UIMergeCreateStoneFrame::Bind(Binder& bind) {
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextReinforce", TextReinforce);
    bind.Field("ImageStone", ImageStone);
    bind.Field("ImagePiece", ImagePiece);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Action("OnCraeteMergeItemClick", &UIMergeCreateStoneFrame::OnCraeteMergeItemClick);
}
