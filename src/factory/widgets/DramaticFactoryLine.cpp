/*
 * Plays two shows for a factory line: hammer blows for an upgrade, and a dressed hero for a new
 * line. Both start through Begin, which keeps the end action and turns the node on, and both end
 * when CallAnim_EndDramatic is called, which turns it off and runs that action. The upgrade is
 * timed by a routine, the expansion by a single animation.
 */
#include "factory/widgets/DramaticFactoryLine.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"
#include "battle/units/ItemAttacher.h"
#include "data/DataManager.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/skin/SkinData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"

REGISTER_COMPONENT(DramaticFactoryLineUpgrad);
REGISTER_COMPONENT(DramaticFactoryLineExpansion);

namespace {

constexpr float kCloseSeconds = 0.8f;
constexpr float kBlowSeconds = 0.6f;

}  // namespace

// Holds one action at a time: a second start before the end replaces the first action, which then
// does not run.
void DramaticFactoryLine::Begin(std::function<void()> onEnd) {
    endAction = std::move(onEnd);
    SetActive(true);
}

void DramaticFactoryLine::Bind(Binder& bind) {
    bind.Action("CallAnim_EndDramatic", &DramaticFactoryLine::CallAnim_EndDramatic);
}

void DramaticFactoryLine::CallAnim_EndDramatic() {
    SetActive(false);
    // Taken out before it is called, so it runs once even if the end is signalled twice, and it
    // may itself begin a new show without its action being wiped.
    if (const auto action = std::exchange(endAction, nullptr)) action();
}

void DramaticFactoryLineUpgrad::Bind(Binder& bind) {
    DramaticFactoryLine::Bind(bind);
    bind.Self(thisAnimator);
    bind.Field("Hammer", hammerAnimator);
    bind.Field("Blows", hitHammerPositionTransArr);
    bind.Field("Sparks", hitParticleArr);
    // ActionHammer uses one index for both arrays, so a missing spark would be read past the end.
    if (hitParticleArr.size() != hitHammerPositionTransArr.size()) bind.Fail("each blow needs its sparks");

    bind.Action("CallAnim_Close", [](const Argument&) { SoundManager::OnPlay(TableKeys::Sound_SFXUI2); });
    bind.Action("HitHammer", [this](const Argument&) { thisAnimator->Play("Shake"); });
}

void DramaticFactoryLineUpgrad::Dramatic(const Node* target, std::function<void()> onEnd) {
    if (target) GetNode()->SetPosition(target->Position());
    Begin(std::move(onEnd));
    // Stops the routine of an earlier show, or two of them would swing the same hammer.
    KillRoutines();
    Run(Play());
}

// The hammer stays hidden until the line has had time to close. With three blows, "Open" starts
// after 0.8 + 3 * 0.6 = 2.6 seconds. The routine does not end the show itself; that is left to
// CallAnim_EndDramatic.
Routine DramaticFactoryLineUpgrad::Play() {
    hammerAnimator->SetActive(false);
    thisAnimator->Play("Close");
    co_await Seconds(kCloseSeconds);

    hammerAnimator->SetActive(true);
    for (size_t blow = 0; blow < hitHammerPositionTransArr.size(); ++blow) {
        ActionHammer(blow);
        co_await Seconds(kBlowSeconds);
    }
    hammerAnimator->SetActive(false);
    thisAnimator->Play("Open");
}

// The blow's node serves as a marker only: its local position and scale are copied to the one
// hammer, which is used for all the blows.
void DramaticFactoryLineUpgrad::ActionHammer(size_t blow) {
    const Node* pose = hitHammerPositionTransArr[blow];
    hammerAnimator->GetNode()->SetLocalPosition(pose->LocalPosition());
    hammerAnimator->GetNode()->SetLocalScale(pose->LocalScale());
    hammerAnimator->Play("Play");
    hitParticleArr[blow]->Play();
    SoundManager::OnPlay(TableKeys::Sound_SFXUI3);
}

void DramaticFactoryLineExpansion::Bind(Binder& bind) {
    DramaticFactoryLine::Bind(bind);
    bind.Field("Show", Animator);
    bind.Field("Hero", SkeletonRenderer);
    bind.Field("Hero", ItemAttacher);
    bind.Field("TextDesc", TextDesc);
    bind.Field("TextTitle", TextName);
    bind.Action("CallAnim_Sound", [](const Argument&) { SoundManager::OnPlay(TableKeys::Sound_SFXUI8); });
}

// A missing table row or a hero that cannot be dressed returns before Begin, so nothing is shown
// and onEnd is not run.
void DramaticFactoryLineExpansion::OnEnter(const FactoryLineData& lineData, std::function<void()> onEnd) {
    const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(lineData.Key);
    const auto* character = row ? DataManager::GetTableCharacterData(row->unitKey) : nullptr;
    if (!character) return;

    if (!DressHero(lineData, character->resourceKey)) return;
    TextDesc->SetLabel(row->factoryPurchaseDescKey);
    TextName->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_FactoryPurchase1),
                             LocalizeManager::Localize(character->nameKey)));
    Begin(std::move(onEnd));
    Animator->Play("Play");
}

// False only for a costume without a table row. A missing resource answers true and leaves the
// skeleton as it is, so the show still plays.
bool DramaticFactoryLineExpansion::DressHero(const FactoryLineData& lineData, std::string_view resourceKey) {
    const ResourceCharacterData* resource = DataManager::GetResourceOpenCharacterData(resourceKey);
    if (!resource) return true;
    SkeletonRenderer->SetData(Skeletons::Find(resource->SkeletonData));
    const auto& costume = lineData.CostumeData();
    const TableSkinItemData* costumeRow = costume ? DataManager::GetTableSkinItemData(costume->Key) : nullptr;
    // A costume that the tables do not know could only be shown wrongly.
    if (costume && !costumeRow) return false;
    // A hero without a costume wears "skin01".
    SkeletonRenderer->SetSkin(costumeRow ? costumeRow->skeletonCharacterOpenSkinName : "skin01");

    ItemAttacher->OnEnter(resource);
    for (const auto& machine : lineData.machineList) {
        // A machine may stand empty, and then adds nothing to the hero.
        if (const auto& item = machine->ItemData()) ItemAttacher->EquipItem(*item);
    }
    return true;
}
