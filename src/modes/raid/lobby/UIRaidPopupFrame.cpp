/*
 * Fills one raid page from its stage data and turns a press on Challenge into an event. OnEnter
 * keeps the data it is handed, settles the cover and the notice, then draws the boss, level and
 * element from the tables. OnChallengeClick reads the same data later, so a page that was never
 * filled ignores the press. The press starts no raid by itself: it stores the chosen field in the
 * user data and posts the level on the event bus.
 */
#include "modes/raid/lobby/UIRaidPopupFrame.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "progression/items/UIItemInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIRaidPopupFrame);

namespace {

// Where each field's boss stands on its page, and how large.
struct BossPose {
    float y;
    float scale;
};
// Two fields have a pose of their own; any other, Hydragon among them, stands at height 0 and
// scale 2.
BossPose PoseOf(eRaidType type) {
    switch (type) {
        case eRaidType::FrostQueen: return {-150, 2.7f};
        case eRaidType::MagmaLord: return {-150, 2};
        default: return {0, 2};
    }
}
constexpr float kBossX = 215;
constexpr std::string_view kBossPrefix = "Boss\n";
constexpr std::string_view kUnlockFormat = "STAGE CLEAR\n{0}";

}  // namespace

void UIRaidPopupFrame::Bind(Binder& bind) {
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextLevel", TextLevel);
    bind.Field("ImageElemental", ImageElemental);
    bind.Field("TextBossName", TextBossName);
    bind.Field("ImageElementalButton", ImageElementalButton);
    bind.Field("NoticeIconChallenge", NoticeIconChallenge);
    bind.Field("GoDisable", GoDisable);
    bind.Field("TextUnlock", TextUnlock);
    bind.Action("OnChallengeClick", &UIRaidPopupFrame::OnChallengeClick);
    bind.Action("OnElementalInfoClick", &UIRaidPopupFrame::OnElementalInfoClick);
}

void UIRaidPopupFrame::OnEnter(std::shared_ptr<RaidStageData> raid) {
    RaidData = std::move(raid);
    const UserData& user = DataManager::UserData();
    // A field opens only once the best stage has passed its stage.
    const bool isLocked = RaidData->unlockStage >= user.stageData.bestStage;
    // The test is strict: with an unlockStage of 100, a best stage of 100 still shows the cover
    // and 101 lifts it.
    GoDisable->SetActive(isLocked);
    // Lights only on an open field with the tickets at their maximum or above; with a maximum of
    // 2, holding 1 leaves it dark.
    NoticeIconChallenge->OnRenewal(!isLocked && user.raidTicket >= GameData_User_Extensions::GetMaxRaidTicket(user));
    NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldMapRaid, eNoticeIconType::WorldMapTab});

    const eRaidType type = GameData_Raid_Extensions::GetRaidType(*RaidData);
    const BossPose pose = PoseOf(type);
    SkeletonView->GetNode()->SetAnchoredPosition({kBossX, pose.y});
    SkeletonView->GetNode()->SetLocalScale(pose.scale);
    const TableMonsterData* boss =
        DataManager::GetTableMonsterData(RaidData->num, static_cast<int>(eMonsterType::WorldBoss));
    if (!boss) return;
    // A missing resource row costs only the picture; the texts below are still set.
    if (const auto* resource = DataManager::GetResourceMonsterData(boss->resourceKey)) {
        SkeletonView->SetData(Skeletons::Find(resource->SkeletonData));
        SkeletonView->SetAnimation("idle", true);
    }
    TextTitle->SetText(LocalizeManager::LocalizeRaidField(type));
    // OnChallengeClick sends the same sum, so the level read here is the one asked for: a stored
    // level of 4 shows 5 and sends 5. Change both together.
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup31), RaidData->level + 1));
    const std::string_view element = ElementalData(boss->elementalKey).GetSprite();
    ImageElemental->SetSprite(element);
    ImageElementalButton->SetSprite(element);
    TextBossName->SetText(std::string(kBossPrefix) + LocalizeManager::Localize(boss->nameKey));
    TextUnlock->SetText(Format(kUnlockFormat, RaidData->unlockStage));
}

void UIRaidPopupFrame::OnChallengeClick() {
    if (!RaidData) return;
    // The index counts from Hydragon, whose own number gives 0 and the next one 1. It is stored
    // before the event goes out, so whoever handles the event finds the field already chosen.
    DataManager::UserData().raidIndex = RaidData->num - static_cast<int>(eRaidType::Hydragon);
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnRaidLevelClick).SetInt(RaidData->level + 1));
}

void UIRaidPopupFrame::OnElementalInfoClick() {
    UIPopupManager::Instance()->AddPopup<UIElementalInfoPopup>()->OnBuild();
}
