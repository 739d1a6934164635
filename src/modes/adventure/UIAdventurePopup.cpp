/*
 * Lists the world pages of the adventure map, scrolls to the hero and carries out milestone
 * claims. OnEnterItem decides which pages show and refills them; OnRenewal writes the best stage
 * and sets the scroll position. A claim arrives as an event from the reward card, is applied and
 * saved in OnRewardEffect, and ends in a reward effect or a skill reveal. The pages are then
 * refilled to show the new state.
 */
#include "modes/adventure/UIAdventurePopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/world/AdventureMilestones.h"
#include "data/state/world/StageData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "modes/adventure/UIAdventureMapFrame.h"
#include "progression/skills/UISkillBookEffectPopup.h"
#include "progression/skills/UISkillGainPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIAdventurePopup);

using namespace TableKeys;

namespace {

// Chains two popups: the skill book effect plays first, and its completion opens the gain popup
// with the new and the old skill.
void RevealSkill(const AdventureMilestones::Claim& claim) {
    // The skills are captured by value because the callback runs after this function has returned,
    // when the reference to the claim may no longer hold.
    const auto reveal = [skill = claim.skill, before = claim.skillBefore] {
        NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::SkillTab, eNoticeIconType::WorldMapTab});
        UIPopupManager::Instance()
            ->AddPopup<UISkillGainPopup>()
            ->SetNewSkillData(skill)
            ->SetOldSkillData(before)
            ->OnBuild();
    };
    UIPopupManager::Instance()->AddPopup<UISkillBookEffectPopup>()->OnComplete(reveal)->OnBuild();
}

}  // namespace

void UIAdventurePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("MapFrames", MapFrames);
    bind.Field("ScrollRect", ScrollRect);
    bind.Field("Pages", Pages);
    bind.Field("TextMaxStage", TextMaxStage);
}

void UIAdventurePopup::Initialize() {
    UIBasePopup::Initialize();
    for (const auto& page : MapFrames) page->SetActive(false);
}

void UIAdventurePopup::OnEnter() {
    UIBasePopup::OnEnter();
    OnEnterItem();
}

void UIAdventurePopup::OnEnterItem() {
    const int listed = AdventureMilestones::ListedWorldCount(DataManager::GameData().CurrentBestWorldIndex(),
                                                             DataManager::GetDefineInt(Define_MAX_WORLD));
    // Page index i shows world i + 1. With 3 listed, pages 0 to 2 are switched on as worlds 1 to 3
    // and the rest are hidden. The loop is bounded by the pages, so a listed count above their
    // number does no harm.
    for (int i = 0; i < std::ssize(MapFrames); ++i) {
        MapFrames[i]->SetActive(i < listed);
        if (i < listed) MapFrames[i]->OnEnter(i + 1);
    }
}

void UIAdventurePopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    TextMaxStage->SetText(Format("{0}\n<size=20><color=#FDC500>{1}</color></size>",
                                 LocalizeManager::Localize(Localize_Adventure2), DataManager::StageData().bestStage));
    const int world = DataManager::GameData().CurrentClampWorldNum();
    for (const auto& page : MapFrames) {
        if (!page->IsFocus(world)) continue;
        // The layout is rebuilt before scrolling, because pages may have been switched on or off,
        // and the content's size and the hero's position, which ScrollToHero reads, depend on it.
        Pages->Rebuild();
        // The starting position, which also remains when the tutorial is not complete or the page
        // shows no hero.
        ScrollRect->SetNormalizedPosition(0);
        // While the map's own tutorial points at it, the map stays at the first world.
        if (DataManager::GameData().IsTutorialComplete(eTutorialState::AdventureMap)) ScrollToHero(*page);
        return;
    }
}

// Brings the hero to the middle of the window, as far as the ends allow.
void UIAdventurePopup::ScrollToHero(const UIAdventureMapFrame& page) {
    const Node* hero = page.Hero();
    Node* content = ScrollRect->Content();
    if (!hero || !content) return;
    const Vec2 local = content->WorldToLocal(hero->Position());
    // Turns the hero's height, measured from the content's pivot, into a distance from the top.
    // For a content 3000 high with its pivot at the bottom and the hero at 1000, that is 3000 -
    // 1000 = 2000. If the largest offset is 2000, the window is 1000 high, and the offset becomes
    // 2000 - 500 = 1500.
    const float fromTop = content->Size().y * (1 - content->Pivot().y) - local.y;
    const float window = content->Size().y - ScrollRect->MaxOffset();
    ScrollRect->SetOffset(fromTop - window / 2);
}

void UIAdventurePopup::OnLeave() {
    UIBasePopup::OnLeave();
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldMapTab);
}

void UIAdventurePopup::OnEvent(EventMessage& message) {
    UIBasePopup::OnEvent(message);
    if (message.Id() != eMessage::OnAdventureItemRewardClick) return;
    // Without a milestone in the message nothing is claimed, and the pages are just refilled.
    if (AdventureItemData* milestone = message.GetData<AdventureItemData>(0)) OnRewardEffect(*milestone);
    OnEnterItem();
}

void UIAdventurePopup::OnRewardEffect(AdventureItemData& milestone) {
    const AdventureMilestones::Claim claim = AdventureMilestones::ClaimMilestone(milestone);
    // Saved before any effect opens, so the claim does not depend on the player watching the
    // popups to their end.
    DataManager::SaveData();
    UIManager::Instance()->OnRenewalGoods();
    using enum AdventureMilestones::Claim::Kind;
    if (claim.kind == Nothing) return;
    // A skill has its own reveal, so the general reward effect is skipped.
    if (claim.kind == SkillBook) return RevealSkill(claim);
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData({claim.reward})
        ->SetDescription({LocalizeManager::LocalizeDescription(claim.reward)})
        ->OnBuild();
}
