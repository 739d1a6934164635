/*
 * Keeps a machine's item in its grip and puts it on the hero during the stroke. Idle fills an
 * empty grip, and Behavior plays a clip chosen by how many pictures HeldItems gives. The events of
 * that clip reach OnStroke, which equips the hero and takes the matching picture out of the grip.
 * The state goes back to Idle when the clip's time has passed, so clip length, retiming and the
 * state's rest must agree.
 */
#include "factory/line/FactoryLineZoneMachine.h"

#include "battle/units/UnitCharacter.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "core/pools/TweenObjectPool.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/MachineData.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/particles/UIParticleManager.h"

REGISTER_COMPONENT(FactoryLineZoneMachine);

namespace {

constexpr std::string_view kLeftEvent = "leftequipevent";
constexpr std::string_view kRightEvent = "rightequipevent";
// The size at rest: both the growth in the grip and the flight of a new item end at it.
constexpr float kItemScale = 1.65f;
constexpr float kItemGrowSeconds = 0.4f;
// In world units, from the holder.
constexpr Vec2 kFlyInStart{0, -1.5f};
constexpr float kFlyInSpeed = 0.2f;
constexpr float kFlyInScale = 3;
constexpr float kCatchPunch = 0.1f;
constexpr float kCatchSeconds = 0.1f;

}  // namespace

void FactoryLineZoneMachine::Bind(Binder& bind) {
    BaseFactoryLineZone::Bind(bind);
    bind.Field("Center", OffsetCenter);
    bind.Optional("Left", OffsetLeft);
    bind.Optional("Right", OffsetRight);
}

void FactoryLineZoneMachine::Awake() {
    // A machine may have no skeleton. Where there is one, OnDestroy must remove the same pair of
    // object and method, or the skeleton could call a machine that is gone.
    if (SkeletonAnimation) SkeletonAnimation->ClipChanged().Add({this, &FactoryLineZoneMachine::OnClipChanged});
}

void FactoryLineZoneMachine::OnDestroy() {
    if (SkeletonAnimation) SkeletonAnimation->ClipChanged().Remove({this, &FactoryLineZoneMachine::OnClipChanged});
}

void FactoryLineZoneMachine::OnClear() {
    BaseFactoryLineZone::OnClear();
    DespawnItem();
}

// The length is kept for the clips still to come and also applied to the one that is playing, so a
// change of speed takes hold in the middle of a stroke.
void FactoryLineZoneMachine::SetProductSecond(float seconds) {
    AnimationSecond = seconds;
    Retime(GetCurrentAnimationEntry(), seconds);
    // The stroke's end moves with its clip's new speed.
    FSM().Recheck();
}

// An item with one picture plays "action", a pair plays "action2". With nothing to hold no stroke
// is started. The event handler is added to the entry of this one stroke, so each new stroke needs
// its own.
void FactoryLineZoneMachine::OnAnimationEnter() {
    if (!Unit) return;
    if (CurrentStateID() == FactoryLineZoneStateID::Idle) {
        SetAnimation("idle", true, AnimationSecond);
    } else if (const size_t itemCount = HeldItems().size(); itemCount > 0) {
        TrackEntry* stroke = SetAnimation(itemCount == 1 ? "action" : "action2", false, AnimationSecond);
        if (stroke) stroke->Event.Add([this](const ClipEvent& event) { OnStroke(event.value); });
    }
}

void FactoryLineZoneMachine::OnIdleEnter() {
    // Only an empty grip is filled. An item that is still held keeps its picture and doesn't grow
    // in again.
    if (SpriteItemList.empty()) ReplaceItems();
}

void FactoryLineZoneMachine::OnBehaviorEnter() {
    // Without a hero there is nothing to equip, so the turn passes on at once.
    if (!Unit) NextState();
}

// The stroke does nothing until its clip's end.
double FactoryLineZoneMachine::StateQuietUntil() const {
    const FSMState* state = FSM().CurrentRegisteredState();
    // Outside the stroke the answer is 0, a time already past, so no rest is claimed there.
    if (!state || state->ID() != FactoryLineZoneStateID::Behavior) return 0;
    return Util::NotPassedBefore(state->EnterTime(), GetCurrentAnimationDuration());
}

void FactoryLineZoneMachine::OnBehaviorUpdate() {
    // Read anew at each update, because the clip may have been retimed since the state began.
    // StateQuietUntil counts from the same start with the same length, so the rest ends when this
    // check can pass.
    const float seconds = GetCurrentAnimationDuration();
    if (Util::IsPassTime(GetCurrentStateEnterTime(), seconds)) SetState(FactoryLineZoneStateID::Idle);
}

void FactoryLineZoneMachine::OnStroke(std::string_view eventValue) {
    // The event comes in the middle of a clip, when the hero or his record may already be gone.
    // OnEquipItem and SettleCourage use both without looking again.
    if (!Unit || !Unit->CharacterData) return;
    OnEquipItem(eventValue);
    Unit->SetLockStateAnimation(false);
    Unit->SetState(UnitStateID::Equip);
    Unit->AddState(UnitStateID::Idle);
}

void FactoryLineZoneMachine::OnEquipItem(std::string_view eventValue) {
    CharacterData& hero = *Unit->CharacterData;
    const auto& item = MachineData->ItemData();
    // A pair sends one event for each side. The first adds the item to the record; the second
    // finds it there and only dresses the other side.
    if (!CharacterDataExtensions::IsEquipItemData(&hero, item.get())) CharacterDataExtensions::AddItemData(hero, item);
    const TableItem_ResourceData* resource = ItemResource();
    if (!resource) return;

    // A sided event takes only its own picture from the grip, so the other stays until its turn.
    // Any other value equips the whole item and empties the grip.
    if (eventValue == kLeftEvent) {
        Unit->OnEquipItemLeft();
        DespawnItem(resource->leftSpriteName);
    } else if (eventValue == kRightEvent) {
        Unit->OnEquipItemRight();
        DespawnItem(resource->rightSpriteName);
    } else {
        Unit->OnEquipItem();
        DespawnItem();
    }

    // Comes after the item has entered the record, because the hero's stats and courage are worked
    // out from that record.
    const TableMachineData* row = DataManager::GetTableMachineData(MachineData->Key);
    if (row && static_cast<eMachineType>(row->machineType) == eMachineType::Helmet) SettleCourage();
}

// Works in a fixed order: abilities, then helmet skill, then courage. The checks and effects below
// read what these steps leave in the record.
void FactoryLineZoneMachine::SettleCourage() {
    CharacterData& hero = *Unit->CharacterData;
    CharacterDataExtensions::UpdateAbility(hero);
    CharacterDataExtensions::UpdateHelmetSkill(hero);
    hero.courageType = CharacterDataExtensions::GetCourageState(hero);

    const eGameState battle = DataManager::GameData().GetCurrentBattleState();
    // Stupid stands only for a hero without a helmet skill, and not in a raid or a boss challenge.
    // In a raid such a hero becomes Normal, while a Super one stays Super.
    const bool mayBeStupid = !hero.helmetSkill && battle != eGameState::Raid && battle != eGameState::BossChallenge;
    if (hero.courageType == eCharacterCourageType::Stupid && !mayBeStupid) {
        hero.courageType = eCharacterCourageType::Normal;
    }

    // An active helmet skill shows its effect only if the hero really has the skill; a passive one
    // needs no more than the option. A helmet without an option of this grade fails both casts and
    // shows nothing.
    if (hero.itemHelmet) {
        const auto option = ItemDataExtensions::GetItemOptionData(*hero.itemHelmet, eGradeType::SuperLegend);
        const bool isArmed = dynamic_cast<ItemOptionHelmetSkillData*>(option.get()) && hero.helmetSkill;
        if (isArmed || dynamic_cast<ItemOptionPassiveSkillData*>(option.get())) Unit->DramaticItemOptionHelmetEffect();
    }
    if (hero.courageType == eCharacterCourageType::Super) Unit->DramaticSuperHeroEffect();
    if (hero.courageType == eCharacterCourageType::Stupid) Unit->DramaticStupidHeroEffect();
}

// --- The item in the machine's grip ---

const TableItem_ResourceData* FactoryLineZoneMachine::ItemResource() const {
    // Null when there is no machine record, no item or no row for it. Callers treat all three as
    // nothing to show.
    const ItemData* item = MachineData ? MachineData->ItemData().get() : nullptr;
    return item ? DataManager::GetTableItemResourceData(ItemDataExtensions::GetItemResourceKey(*item)) : nullptr;
}

// The number of entries also picks the stroke's clip. Two names give Left and Right; a single
// name, whichever side it is on, gives Center; none gives an empty list. The names are views into
// the table row, not copies.
std::vector<FactoryLineZoneMachine::HeldItem> FactoryLineZoneMachine::HeldItems() const {
    const TableItem_ResourceData* resource = ItemResource();
    if (!resource) return {};
    const std::string& left = resource->leftSpriteName;
    const std::string& right = resource->rightSpriteName;
    if (left.empty() && right.empty()) return {};
    if (left.empty() || right.empty()) return {{OffsetCenter, left.empty() ? right : left}};
    return {{OffsetLeft, left}, {OffsetRight, right}};
}

void FactoryLineZoneMachine::ReplaceItems() {
    // Emptying the grip first lets this be called again without stacking pictures.
    DespawnItem();
    for (const auto& [holder, spriteName] : HeldItems()) {
        const Sprite* sprite = Sprites::Find(spriteName);
        // Left and Right are optional in the layout, and a sprite may not be found; such a picture
        // is skipped and the other still appears.
        Image* picture = holder && sprite ? SpawnManager::ItemPool()->Spawn<Image>("Item", holder) : nullptr;
        if (!picture) continue;
        picture->SetNativeSprite(sprite);
        picture->GetNode()->SetLocalScale(0);
        Tweens::Scale(picture->GetNode(), kItemScale, kItemGrowSeconds);
        SpriteItemList.emplace_back(picture);
    }
}

void FactoryLineZoneMachine::DespawnItem(std::string_view spriteName) {
    std::erase_if(SpriteItemList, [spriteName](const Ref<Image>& picture) {
        if (picture->GetSprite()->name.find(spriteName) == std::string::npos) return false;
        // The growth may still be running. It has to stop before the node returns to the pool, or
        // it would go on scaling the node for its next user.
        Tweens::Kill(picture->GetNode());
        SpawnManager::ItemPool()->Despawn(picture->GetNode());
        return true;
    });
}

void FactoryLineZoneMachine::ChangeMachineItem() {
    // Leaves the mark set, so ChangeMachineItemEffect can still fly the item in later.
    if (MachineData && MachineData->isChangeItem) ReplaceItems();
}

void FactoryLineZoneMachine::ChangeMachineItemEffect() {
    // Reads and clears the mark in one step, so a second call starts no second flight.
    if (!MachineData || !std::exchange(MachineData->isChangeItem, false)) return;
    // Runs once for each picture that lands, so twice for a pair. The second run replaces the
    // pictures of the first instead of adding to them.
    const auto onArrival = [this] {
        ReplaceItems();
        TweenObjectPool::Play(GetNode(),
                              [this] { return Tweens::PunchScale(GetNode(), Vec2(kCatchPunch), kCatchSeconds); });
    };
    for (const auto& [holder, spriteName] : HeldItems()) {
        if (!holder) continue;
        UIParticleManager::SpawnAndDramaticSprite({PoolName::Item, "ParticleItem"}, Sprites::Find(spriteName),
                                                  holder->Position(), holder->Position() + kFlyInStart, false)
            ->SetParent(holder)
            ->SetStartRandomViewPortSize({})
            ->SetSpeed(kFlyInSpeed)
            ->SetStartScale(kFlyInScale)
            ->SetLastScale(kItemScale)
            ->SetFollow(holder)
            ->SetComplete(onArrival)
            ->OnBuild();
    }
}
