/*
 * Runs a line's endless cycle: Move carries the heroes one zone on, Idle rests the zones for a
 * moment, Behavior lets them work, and Move follows again. CharacterList[i] belongs to
 * ZoneList[i]: newcomers go in at the front, and the hero at the back leaves for the battle once
 * the list is full. Ride and work each last productSecond, which is worked out again at both steps
 * and whenever the line is renewed. Touches fill the turbo gauge and end in such a renewal, so new
 * speeds reach zones and heroes in mid-ride.
 */
#include "factory/line/FactoryLine.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"
#include "battle/stage/BaseStageBattle.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "factory/line/FactoryLineSkin.h"
#include "factory/line/FactoryLineZoneExit.h"
#include "factory/line/FactoryLineZoneMachine.h"
#include "factory/widgets/DramaticFactoryLine.h"
#include "factory/widgets/UIFactoryLine.h"
#include "factory/widgets/UIFactoryLineTurbo.h"
#include "flow/SoundManager.h"
#include "flow/states/BaseStageState.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialFocusObject.h"

REGISTER_COMPONENT(FactoryLine);

namespace {

constexpr float kFirstMoveDelay = 1;
constexpr float kLongestDropSeconds = 1;
// A ride that has lasted this many times its length is given up.
constexpr float kRidePatience = 2;
constexpr float kGearDegreesPerRide = -200;

// Keeps the hero standing still, whatever its state, while the belt does the walking.
void StandOnBelt(UnitCharacter& hero) {
    hero.SetLockStateAnimation(true);
    hero.SetIdleAnimation(true);
}

void Scroll(Image& belt, float pixels) {
    // The offset counts in tiles. On a sprite 200 pixels wide, 50 pixels are 0.25 tiles: an offset
    // of 0.1 becomes -0.15, which Repeat wraps to 0.85.
    const float tiles = belt.TileOffset().x - pixels / belt.GetSprite()->size.x;
    belt.SetTileOffset({Repeat(tiles, 1), 0});
}

}  // namespace

void FactoryLine::Bind(Binder& bind) {
    bind.Field("BeltTop", SpriteRendererBeltTop);
    bind.Field("BeltBottom", SpriteRendererBeltBottom);
    bind.Field("Gears", TransformGear);
    bind.Field("Zones", ZoneList);
    bind.Self(FactoryLineSkin);
    bind.Field("Overlay", UIFactroyLine);
    bind.Field("Turbo", UIFactorLineTurbo);
    bind.Field("GradeUp", DramaticGradeUpgrade);
    bind.Field("Reveal", DramaticLineExpansion);
    bind.Field("Blocker", GoDisableButton);
    bind.Action("OnFactoryLineSelect", &FactoryLine::OnFactoryLineSelect);
    // TurnBelts measures the gap between the first two zones, so both must exist.
    if (ZoneList.size() < 2) bind.Fail("a line needs at least two zones");
}

void FactoryLine::OnEnter(std::shared_ptr<::FactoryLineData> data) {
    FactoryLineData = std::move(data);
    TableFactoryLineData = DataManager::GetTableFactoryLineData(FactoryLineData->Key);
    // The zones come first, because the first ride sets the state of the entrance, and a zone
    // registers its states on entering.
    OnEnterZone();
    // A line is entered again after a level-up. Only one with an empty state machine is started,
    // so a running cycle keeps its ride and its heroes; an unbought line stays still.
    if (FactoryDataExtensions::IsBuy(*FactoryLineData) && FSM().GetStatesCount() == 0) {
        OnEnter();
        SetState(FactoryLineStateID::Move, kFirstMoveDelay);
    }
    UIFactorLineTurbo->OnEnter(FactoryLineData);
    SetDisableButton(false);
    // The tutorials point at a line's parts by its class.
    TutorialFocusObject::SetNumberAll(*GetNode(), static_cast<int>(FactoryLineData->classType));
    OnRenewal();
}

void FactoryLine::OnClear() {
    // Leaves no states behind, which is how the next OnEnter knows that it has to start the cycle.
    FSM().ClearFSMState();
    TutorialFocusObject::SetNumberAll(*GetNode(), std::nullopt);
    // Heroes still on the belt are only let go of here; none of them is sent to the battle.
    CharacterList.clear();
    FactoryLineData = nullptr;
    TableFactoryLineData = nullptr;
    for (BaseFactoryLineZone* zone : ZoneList) zone->OnClear();
    UIFactorLineTurbo->OnClear();
    // A pooled line may come back as another class's.
    DramaticGradeUpgrade->SetActive(false);
    DramaticLineExpansion->SetActive(false);
}

void FactoryLine::OnEnterZone() {
    const auto& machines = FactoryLineData->machineList;
    const bool isBought = FactoryDataExtensions::IsBuy(*FactoryLineData);
    for (size_t i = 0; i < ZoneList.size(); ++i) {
        // Zones beyond the machine list stay off: with four zones and three machines, ZoneList[3]
        // is hidden. An unbought line hides them all.
        const bool hasMachine = isBought && i < machines.size();
        ZoneList[i]->SetActive(hasMachine);
        if (hasMachine) ZoneList[i]->OnEnter(machines[i]);
    }
}

void FactoryLine::OnRenewal() {
    UIFactroyLine->OnEnter(FactoryLineData);
    FactoryLineSkin->OnEnter(*FactoryLineData);
    OnRenewalSpeed();
}

void FactoryLine::OnRenewalZone() {
    for (BaseFactoryLineZone* zone : ZoneList) zone->OnRenewal();
}

void FactoryLine::OnGradeLevel() {
    OnRenewalZone();
    DramaticGradeUpgrade->Dramatic();
}

void FactoryLine::ChangeMachineItem() {
    for (BaseFactoryLineZone* zone : ZoneList) {
        if (auto* machine = dynamic_cast<FactoryLineZoneMachine*>(zone)) machine->ChangeMachineItem();
    }
}

void FactoryLine::ChangeMachineItemEffect() {
    for (BaseFactoryLineZone* zone : ZoneList) {
        if (auto* machine = dynamic_cast<FactoryLineZoneMachine*>(zone)) machine->ChangeMachineItemEffect();
    }
}

void FactoryLine::SetDisableButton(bool isDisabled) {
    GoDisableButton->SetActive(isDisabled);
}

// --- The cycle ---

void FactoryLine::MakeFSM() {
    FSM().ClearFSMState();
    // Idle asks for Behavior at its first update, so it is only a short step whose entry puts all
    // the zones to rest between ride and work.
    FSM().AddFSMState(FactoryLineStateID::Idle, {.enter = [this] { OnIdleEnter(); },
                                                 .update = [this] { SetState(FactoryLineStateID::Behavior); }});
    FSM().AddFSMState(FactoryLineStateID::Move,
                      {.enter = [this] { OnMoveEnter(); }, .update = [this] { OnMoveUpdate(); }});
    FSM().AddFSMState(FactoryLineStateID::Behavior,
                      {.enter = [this] { OnBehaviorEnter(); }, .update = [this] { OnBehaviorUpdate(); }});
}

void FactoryLine::OnMoveEnter() {
    // Room is made before the newcomer is added. With four zones and four heroes, the last one
    // leaves, the newcomer takes index 0 and the others move up by one, so each index names the
    // hero's next zone. Without the removal, a fifth hero would index past ZoneList.
    if (CharacterList.size() >= ZoneList.size()) RemoveAndBattleEnterUnit();
    CreateUnit();
    // Must come before the carrying, which derives speeds and delays from productSecond.
    UpdateProductSecond();
    for (size_t i = 0; i < CharacterList.size(); ++i) CarryToZone(*CharacterList[i], *ZoneList[i]);
}

void FactoryLine::OnMoveUpdate() {
    // The step is the frame's share of a ride: 0.1 seconds of a ride of 2 seconds is 0.05.
    belts.Step(GetLifeline(), *GetNode(), Time::DeltaTime() / productSecond);
    // A hero that never reports its arrival cannot stall the line: a ride meant to last 3 seconds
    // is ended once 6 have passed.
    if (IsEnterZoneComplete() || Util::IsPassTime(GetCurrentStateEnterTime(), kRidePatience * productSecond)) {
        SetState(FactoryLineStateID::Idle);
    }
}

void FactoryLine::OnIdleEnter() {
    for (BaseFactoryLineZone* zone : ZoneList) zone->SetState(FactoryLineZoneStateID::Idle);
}

void FactoryLine::OnBehaviorEnter() {
    UpdateProductSecond();
    for (BaseFactoryLineZone* zone : ZoneList) {
        // The entrance was already sent into Behavior by CarryToZone, timed to the drop; sending
        // it again would repeat its action.
        if (dynamic_cast<FactoryLineZoneEnter*>(zone)) continue;
        zone->SetState(FactoryLineZoneStateID::Behavior);
        zone->AddState(FactoryLineZoneStateID::Idle);
    }
}

// Only the work can be waited out, since its update does nothing until productSecond has passed.
// Move has belts to turn and Idle leaves at once, so both return 0. The answer depends on
// productSecond, so a change of that value needs the Recheck in UpdateProductSecond.
double FactoryLine::StateQuietUntil() const {
    const FSMState* state = FSM().CurrentRegisteredState();
    if (!state || state->ID() != FactoryLineStateID::Behavior) return 0;
    return Util::NotPassedBefore(state->EnterTime(), productSecond);
}

void FactoryLine::OnBehaviorUpdate() {
    if (Util::IsPassTime(GetCurrentStateEnterTime(), productSecond)) SetState(FactoryLineStateID::Move);
}

Vec2 FactoryLine::GetCreateUnitPosition() const {
    const auto* entrance = dynamic_cast<FactoryLineZoneEnter*>(ZoneList.front().Get());
    // A line whose first zone is not an entrance lets its heroes appear at its own origin.
    return entrance ? entrance->OffsetEnter->Position() : Vec2{};
}

float FactoryLine::GetEnterDelaySecond() const {
    // A productSecond of 3 gives a drop of 1 second, and a productSecond of 1 gives 0.5.
    return std::min(productSecond / 2, kLongestDropSeconds);
}

void FactoryLine::CreateUnit() {
    UnitCharacter* hero = UnitManager::Instance()->CreateCharacter(TableFactoryLineData->unitKey);
    // Without a hero the ride still goes on for those already on the belt.
    if (!hero) return;
    TransformExtensions::Identity(hero->GetNode(), GetNode(), GetCreateUnitPosition());

    const auto character = std::make_shared<CharacterData>(TableFactoryLineData->unitKey);
    CharacterDataExtensions::Initialize(*character, *FactoryLineData);
    hero->OnEnter(character);
    hero->OnEnterFactory();
    // The front place pairs the newcomer with the first zone and shifts the others on by one.
    CharacterList.emplace(CharacterList.begin(), hero);
}

void FactoryLine::RemoveAndBattleEnterUnit() {
    // The hero comes off the list before it is handed over, so that no later ride or speed change
    // moves it while the battle has it.
    UnitCharacter* hero = CharacterList.back();
    CharacterList.pop_back();
    // A line that has just sped up may be done before its lift is.
    hero->SetMoveTarget(nullptr, false);
    if (auto* stage = GameStateManager::Instance()->GetBattleStage<BaseStageStateBattleField>()) {
        stage->BaseBattle()->OnUnitEnter(hero);
    }
}

void FactoryLine::CarryToZone(UnitCharacter& hero, BaseFactoryLineZone& zone) const {
    const Vec2 place = zone.Offset->Position();
    zone.Unit = &hero;
    zone.SetProductSecond(productSecond);
    hero.SetTargetPosition(place);
    // Speed follows from distance, so heroes with different ways to go arrive together: 6 units in
    // 2 seconds makes 3 a second.
    hero.SetSpeed(Distance(hero.Position(), place) / productSecond);
    StandOnBelt(hero);

    float delay = 0;
    if (dynamic_cast<FactoryLineZoneEnter*>(&zone)) {
        // The newcomer drops late, to land as the others arrive.
        const float dropSeconds = GetEnterDelaySecond();
        // With a productSecond of 3 and a drop of 1, the hero waits 2 seconds and lands at 3, when
        // the ride ends. The entrance starts its action after the same delay, as the drop begins.
        delay = productSecond - dropSeconds;
        zone.SetState(FactoryLineZoneStateID::Behavior, delay);
        hero.SetMoveEasing(Ease::InCubic, dropSeconds);
    } else {
        // Lowered for the new ride, or the hero before would make this zone look complete at once.
        // The entrance keeps its flag, so after the first landing rides no longer wait for the
        // drop.
        zone.IsEnter = false;
    }
    // This flag is what ends the ride, through IsEnterZoneComplete.
    hero.SetState(UnitStateID::Move, delay)->OnComplete([&zone](AIController&) { zone.IsEnter = true; });
}

void FactoryLine::TurnBelts(float share, int turns) const {
    // Turns that waited are made in one: the belts and gears may then stand apart from where turning in every frame
    // would have left them, by rounding. One turn a frame is the same as ever.
    const float rides = share * static_cast<float>(turns);
    // One ride moves the belt by the gap between the first two zones, so it keeps pace with heroes
    // walking that distance. The lower belt runs the other way.
    const float spacing = (ZoneList[1]->Offset->Position().x - ZoneList[0]->Offset->Position().x) * kPixelsPerUnit;
    Scroll(*SpriteRendererBeltTop, spacing * rides);
    Scroll(*SpriteRendererBeltBottom, -spacing * rides);
    for (Node* gear : TransformGear) {
        // Wrapping keeps the angle within one turn: from 100 degrees a whole ride gives -100,
        // stored as 260.
        gear->SetLocalRotation(Repeat(gear->LocalRotation() + kGearDegreesPerRide * rides, 360));
    }
}

bool FactoryLine::IsEnterZoneComplete() const {
    return std::ranges::all_of(ZoneList, [](const auto& zone) { return zone->IsEnterComplete(); });
}

// --- Speed and turbo ---

void FactoryLine::UpdateProductSecond() {
    // The line's product time covers a ride and a turn of work, so each gets half: 6 seconds make
    // 3 and 3.
    productSecond = FactoryDataExtensions::GetFactoryLineProductSecond(*FactoryLineData) / 2;
    // The machines' turn under way ends at its new length.
    FSM().Recheck();
}

void FactoryLine::OnRenewalSpeed() {
    // The new length comes first, as both the zones and the heroes below are timed by it.
    UpdateProductSecond();
    for (BaseFactoryLineZone* zone : ZoneList) zone->SetProductSecond(productSecond);
    UpdateCharacterSpeed();
}

// The newcomer's drop and a lift under way keep their own timing.
void FactoryLine::UpdateCharacterSpeed() const {
    // Index 0 is the newcomer, whose drop has an easing of its own.
    for (size_t i = 1; i < CharacterList.size(); ++i) {
        BaseFactoryLineZone* zone = ZoneList[i];
        const bool isLifting =
            dynamic_cast<FactoryLineZoneExit*>(zone) && zone->CurrentStateID() == FactoryLineZoneStateID::Behavior;
        if (!zone->Unit || isLifting) continue;
        // Uses the whole way between the two zones, not what is left of it, so a hero in mid-ride
        // speeds up in proportion. Over 4 units, a change from 4 seconds to 2 raises the speed
        // from 1 to 2, and a hero halfway there needs 1 second more.
        zone->Unit->SetSpeed(Distance(ZoneList[i - 1]->Offset->Position(), zone->Unit->TargetPosition) / productSecond);
        StandOnBelt(*CharacterList[i]);
    }
}

void FactoryLine::OnFactoryLineSelect(const PointerEvent& touch) {
    ::FactoryLineData& data = *FactoryLineData;
    // Touches count only on a bought line, and not while its turbo is running.
    if (!FactoryDataExtensions::IsBuy(data) || FactoryDataExtensions::IsTurbo(data)) return;
    UIFactorLineTurbo->OnTouchEffect(touch.world);
    data.turboGauge += DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_GAUGE_INCREASE);
    data.turboSpeedRate = DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_TOUCH_SPEED);

    EventManager* bus = EventManager::Instance();
    // Asked again after the gauge has risen. The guard above has ruled out a running turbo, so
    // true here means that this very touch started it.
    const bool isFull = FactoryDataExtensions::IsTurbo(data);
    const bool isLearning = !DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryPurchase);
    // The tutorial hears of a plain touch before the abilities are renewed, but of a full gauge
    // only afterwards. A single touch sends one of the two messages, not both.
    if (isLearning && !isFull) bus->OnEvent(eMessage::TutorialFactoryLineTurboTouch);
    bus->OnEvent(eMessage::OnFactoryLineRenewalAbility);
    if (isLearning && isFull) bus->OnEvent(eMessage::TutorialFactoryLineTurbo);
    SoundManager::OnPlay(isFull ? TableKeys::Sound_SFXUI12 : TableKeys::Sound_SFXUI7);
    OnRenewalTurbo();
}

void FactoryLine::OnRenewalTurbo() {
    ::FactoryLineData& data = *FactoryLineData;
    if (!FactoryDataExtensions::IsBuy(data)) return;
    if (FactoryDataExtensions::IsTurbo(data)) {
        // Only a full gauge sets a new duration. When a turbo with a lower gauge is renewed, its
        // remaining time is left alone and just the display is refreshed.
        if (data.turboGauge >= 1) data.turboTime = FactoryDataExtensions::GetTurboDuration(data);
        UIFactorLineTurbo->OnTurbo();
    } else {
        UIFactorLineTurbo->OnTouchSpeed();
    }
    // Carries the changed speed to the zones and the heroes on the belt through OnRenewalSpeed;
    // without it they would keep the old pace until the next ride.
    OnRenewal();
}
