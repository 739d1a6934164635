/*
 * Runs a match as a chain of coroutines. RoundStart starts CorMoveBelt, which feeds the heroes in
 * and awaits UnitRanding for the drop, CorBattle for the fight and CorEndBattle for the verdict.
 * That either opens the result popup or leads back to RoundStart, directly or once the winner has
 * walked home. mineIndex and enemyIndex are both a side's losses and the index of its next hero.
 * WinSet, true when the player won the last round, decides which side gets a new hero, so it has
 * to survive until that hero has landed.
 */
#include "modes/colosseum/match/UIStageStateColosseum.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"
#include "battle/units/ItemAttacher.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/UtilText.h"
#include "core/bus/EventMessage.h"
#include "core/fsm/StateID.h"
#include "core/scene/ResolutionManager.h"
#include "core/scene/UtilScene.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/factory/MachineData.h"
#include "data/state/unit/CharacterData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "modes/colosseum/match/UIColosseumTeamFrame.h"
#include "modes/colosseum/result/UIColosseumResultPopup.h"
#include "modes/colosseum/rules/ColosseumRound.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIStageStateColosseum);

using namespace TableKeys;

namespace {

constexpr float kFirstRoundDelaySeconds = 1;
constexpr int kDropWaitFrames = 6;
// kStandingY lies just below this, so a hero already standing in the arena counts as landed and is
// not moved by the drop.
constexpr float kLandingY = -2.1f;
constexpr float kStandingY = -2.15f;
constexpr float kDropSpeed = 15;
constexpr float kAfterLandingSeconds = 0.4f;
constexpr float kBeforeStartSeconds = 0.5f;
constexpr float kBeforeFightSeconds = 0.25f;
// The round timer in CorBattle runs over twice the limit and halves what it shows, to match this
// scale; change the three together.
constexpr float kFightTimeScale = 2;
constexpr float kAfterRoundSeconds = 1;
constexpr float kAfterVerdictSeconds = 0.5f;
constexpr float kWatchdogSeconds = 10;
constexpr int kLossesToLose = 3;

// A team's enum value is its index in Unit, CreateTrans and RemainHp, so those values cannot be
// changed on their own.
constexpr int Side(PVP_TEAM team) {
    return static_cast<int>(team);
}

constexpr PVP_TEAM Other(PVP_TEAM team) {
    return team == PVP_TEAM::MINE ? PVP_TEAM::ENEMY : PVP_TEAM::MINE;
}

bool IsStanding(const UnitCharacter* unit) {
    return unit && unit->GetNode()->ActiveInHierarchy() && !unit->IsDead();
}

float HpShare(const UnitCharacter& unit) {
    const AbilityData ability = unit.Ability();
    return ability.maxHP > Infinite() ? static_cast<float>(ability.hp / ability.maxHP) : 0;
}

}  // namespace

void UIStageStateColosseum::Bind(Binder& bind) {
    UIBaseStageState::Bind(bind);
    bind.Field("CreateTrans", CreateTrans);
    bind.Field("AIScoreTxt", AIScoreTxt);
    bind.Field("AINameTxt", AINameTxt);
    bind.Field("AIWinsTxt", AIWinsTxt);
    bind.Field("GoAIWins", GoAIWins);
    bind.Field("TeamFrame", TeamFrame);
    bind.Field("AIFrame", AIFrame);
    bind.Field("GoGameFrame", GoGameFrame);
    bind.Field("GoReadyFrame", GoReadyFrame);
    bind.Field("GoReady", GoReady);
    bind.Field("GoStart", GoStart);
    bind.Field("TimerTxt", TimerTxt);
    bind.Field("Animation", Animation);
    bind.Field("HPFrame", HPFrame);
}

// A screen wider than the design's enlarges the HP bars in proportion.
void UIStageStateColosseum::OnStart() {
    UIBaseStageState::OnStart();
    const Vec2 screen = ResolutionManager::Instance()->CurrentResolution;
    if (screen.y <= 0) return;
    // The scale is the screen's ratio divided by the design's: twice as wide in proportion gives
    // 2, and a narrower screen gives less than 1.
    const float scale = screen.x / screen.y / DEFAULT_RATIO;
    for (const auto& frame : HPFrame) frame->SetLocalScale(scale);
}

void UIStageStateColosseum::OnEnter() {
    UIBaseStageState::OnEnter();
    Animation->Play("Idle");
    UIManager::Instance()->Menu->SetActive(false);
    GoGameFrame->SetActive(false);
    mineIndex = enemyIndex = 0;
}

void UIStageStateColosseum::OnEvent(EventMessage& message) {
    UIBaseStageState::OnEvent(message);
    if (message.Id() == eMessage::OnStartBattle) OnStartBattle();
}

void UIStageStateColosseum::OnStartBattle() {
    const UserData& user = DataManager::UserData();
    AIScoreTxt->SetText(Util::IntToCommaString(user.pvpAIScore));
    AINameTxt->SetText(user.pvpAINickname);
    AIWinsTxt->SetText(std::to_string(user.pvpAIWins));
    GoAIWins->SetActive(user.pvpAIWins > 1);
    TeamFrame->OnEnter(PVP_TEAM::MINE);
    AIFrame->OnEnter(PVP_TEAM::ENEMY);
    mineIndex = enemyIndex = 0;
    // All that the last match left behind is cleared before the first round is scheduled, since
    // IsNewHero and CorMoveBelt decide by these values.
    WinSet = Draw = bBattle = rStart = false;
    Unit = {};
    Run([](Ref<UIStageStateColosseum> self) -> Routine {
        co_await Seconds(kFirstRoundDelaySeconds);
        if (self) self->RoundStart();
    }(this));
    SoundManager::OnPlay(Sound_BGMMain8);
}

UIColosseumTeamFrame& UIStageStateColosseum::Frame(PVP_TEAM team) const {
    return team == PVP_TEAM::MINE ? *TeamFrame : *AIFrame;
}

void UIStageStateColosseum::RoundStart() {
    // Ends the watchdog's loop, and KillRoutines below removes it, so that it cannot start the
    // same round a second time.
    rStart = true;
    ResetDirection();
    KillRoutines(ERROR_CHECK);
    // Started on its own rather than awaited, so each round is a new routine and the rounds do not
    // nest inside one another.
    Run(CorMoveBelt());
}

void UIStageStateColosseum::ResetDirection() {
    for (const PVP_TEAM team : {PVP_TEAM::MINE, PVP_TEAM::ENEMY}) {
        UnitCharacter* unit = UnitOf(team);
        if (!unit) continue;
        // This is the facing for the fight; ResetPosition turns the winner the other way for the
        // walk home.
        unit->SetUnitDirection(team == PVP_TEAM::MINE ? eUnitDirectionType::Left : eUnitDirectionType::Right);
        unit->SetState(UnitStateID::Idle);
    }
}

void UIStageStateColosseum::MoveCard() {
    if (FirstRound()) {
        TeamFrame->MoveAll();
        AIFrame->MoveAll();
    } else {
        (WinSet ? AIFrame : TeamFrame)->MoveAll();
    }
}

Routine UIStageStateColosseum::CorMoveBelt() {
    // Between rounds a fallen hero's card may still be sliding in. Shifting the belt then would
    // take that card's halfway position as its start and leave it off its slot.
    co_await Until([this] { return (mineIndex == 0 && enemyIndex == 0) || (TeamFrame->Move && AIFrame->Move); });
    MoveCard();
    // MoveAll has cleared Move, so this waits for the shift to end; the hero appears only once its
    // card has gone into the machine.
    co_await Until([this] { return TeamFrame->Move && AIFrame->Move; });
    if (FirstRound()) {
        CreateUnit(PVP_TEAM::MINE);
        CreateUnit(PVP_TEAM::ENEMY);
    } else {
        CreateUnit(WinSet ? PVP_TEAM::ENEMY : PVP_TEAM::MINE);
    }
    co_await UnitRanding();
}

void UIStageStateColosseum::CreateUnit(PVP_TEAM team) {
    const auto& list = Frame(team).Lines();
    const int index = team == PVP_TEAM::MINE ? mineIndex : enemyIndex;
    // Any return from here on leaves the side without a unit. CorBattle's loop then ends at once,
    // and CorEndBattle counts the round as lost for that side.
    if (index < 0 || index >= std::ssize(list) || !list[index]) return;
    const FactoryLineData& line = *list[index];
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    if (!row) return;
    UnitCharacter* unit = UnitManager::Instance()->CreateCharacter(row->unitKey);
    if (!unit) return;
    Node* drop = CreateTrans[Side(team)].Get();
    TransformExtensions::Identity(unit->GetNode(), drop, drop->Position());

    const auto character = std::make_shared<CharacterData>(row->unitKey);
    CharacterDataExtensions::Initialize(*character, line);
    unit->OnEnter(character);
    unit->OnEnterFactory();
    // Keeps the drop's pose from being replaced by state animations; BattleStart lifts the lock.
    unit->SetLockStateAnimation(true);
    unit->SetIdleAnimation(true);
    unit->TEAM = team;
    // The unit already holds this character, so the items have to be added to it before
    // OnEquipItem is called.
    for (const auto& machine : line.machineList) {
        if (machine && !machine->itemKey.empty() && machine->ItemData())
            CharacterDataExtensions::AddItemData(*character, machine->ItemData());
    }
    unit->OnEquipItem();
    unit->SetUnitDirection(team == PVP_TEAM::ENEMY ? eUnitDirectionType::Right : eUnitDirectionType::Left);
    UnitManager::Instance()->SetPvPCharacter(team, unit);
    Unit[Side(team)] = unit;
}

bool UIStageStateColosseum::IsNewHero(PVP_TEAM team) const {
    return FirstRound() || (team == PVP_TEAM::ENEMY && WinSet) || (team == PVP_TEAM::MINE && !WinSet);
}

void UIStageStateColosseum::BattleStart(PVP_TEAM team) {
    UnitCharacter* unit = UnitOf(team);
    if (!unit) return;
    // A survivor skips this block: setting its ability again would give back the HP it lost, and
    // it is meant to enter the next round with what it has left.
    if (IsNewHero(team)) {
        unit->OnEnterPvP(team == PVP_TEAM::ENEMY ? eBattleZoneDirectionType::Right : eBattleZoneDirectionType::Left);
        const int index = team == PVP_TEAM::MINE ? mineIndex : enemyIndex;
        const auto& list = Frame(team).Lines();
        if (index < std::ssize(list) && list[index]) {
            const AbilityData ability = FactoryDataExtensions::GetPvPFactoryAbility(*list[index], team);
            unit->SetAbility(ability);
            unit->SetSpeed(ability.moveSpeed);
        }
        unit->SetLockStateAnimation(false);
    }
    unit->GetNode()->SetLayer(team == PVP_TEAM::ENEMY ? "Monster" : "Character");
}

void UIStageStateColosseum::SetReady() {
    Animation->Play("Ready");
    // The frames need the new units before UpdateHp, or a bar would still show the last fighter or
    // an empty side.
    TeamFrame->unit = UnitOf(PVP_TEAM::MINE);
    AIFrame->unit = UnitOf(PVP_TEAM::ENEMY);
    TimerTxt->SetText(std::to_string(DataManager::GetDefineInt(Define_PVP_ROUNDLIMIT)));
    GoGameFrame->SetActive(true);
    TeamFrame->UpdateHp();
    AIFrame->UpdateHp();
}

void UIStageStateColosseum::SetStart() {
    Animation->Play("Start");
}

Routine UIStageStateColosseum::UnitRanding() {
    // Taken once at the top, so that the machines and the equip clips below go by the same answer.
    const bool first = FirstRound();
    BattleStart(PVP_TEAM::MINE);
    BattleStart(PVP_TEAM::ENEMY);
    for (const auto& unit : Unit) {
        if (unit) unit->AddAnimation("idle", true);
    }
    if (first) {
        TeamFrame->StartMachine();
        AIFrame->StartMachine();
    } else {
        (WinSet ? AIFrame : TeamFrame)->StartMachine();
    }
    co_await Frames(kDropWaitFrames - 1);
    SoundManager::OnPlay(Sound_SFXPvPHero3);
    SetReady();

    // The new heroes fall from their machines onto the arena.
    co_await Until([this] {
        bool landed = true;
        for (const auto& unit : Unit) {
            if (!unit) continue;
            Node* node = unit->GetNode();
            if (node->Position().y > kLandingY) {
                // The fall is 15 units per second along the node's own up axis: a drop from y =
                // 5.4 to the landing line takes (5.4 + 2.1) / 15 = 0.5 seconds.
                node->SetPosition(node->Position() - node->Up() * (kDropSpeed * Time::DeltaTime()));
                landed = false;
            }
        }
        return landed;
    });
    for (const PVP_TEAM team : {PVP_TEAM::MINE, PVP_TEAM::ENEMY}) {
        UnitCharacter* unit = UnitOf(team);
        if (!unit) continue;
        // The last step of a fall can overshoot the line by a frame's distance, so every unit is
        // set to the same height here.
        unit->GetNode()->SetPosition({unit->GetNode()->Position().x, kStandingY});
        if (first || IsNewHero(team)) {
            unit->SetAnimation("equip", false);
            unit->AddAnimation("idle", true);
        }
    }
    // IsNewHero has been asked for the last time this round, so the previous result can go;
    // clearing it earlier would give the new hero to the wrong side.
    WinSet = false;
    if (UnitCharacter* mine = UnitOf(PVP_TEAM::MINE)) mine->TEAM = PVP_TEAM::MINE;
    if (UnitCharacter* enemy = UnitOf(PVP_TEAM::ENEMY)) enemy->TEAM = PVP_TEAM::ENEMY;
    co_await Seconds(kAfterLandingSeconds);
    SetPosition(PVP_TEAM::MINE);
    SetPosition(PVP_TEAM::ENEMY);
    co_await CorBattle();
}

// The shorter reach walks the further, so that the two stop at the shorter of their reaches.
void UIStageStateColosseum::SetPosition(PVP_TEAM team) {
    UnitCharacter* own = UnitOf(team);
    UnitCharacter* other = UnitOf(Other(team));
    if (!own || !own->CharacterData || !other || !other->CharacterData) return;
    // Own reach goes first and the other's second, so the two calls for a round pass the same pair
    // in opposite order.
    const float walk = ColosseumRound::WalkDistance(CharacterDataExtensions::GetPvPDist(*own->CharacterData),
                                                    CharacterDataExtensions::GetPvPDist(*other->CharacterData));
    const Vec2 right = own->GetNode()->Right();
    // The player's unit moves along its own right and the enemy's against it, so both walk towards
    // the middle.
    own->SetFixedPosition(own->GetNode()->Position() + (team == PVP_TEAM::MINE ? right : -right) * walk);
}

Routine UIStageStateColosseum::CorBattle() {
    co_await Seconds(kBeforeStartSeconds);
    SetStart();
    co_await Seconds(kBeforeFightSeconds);
    // Set before the units start to move, because CallbackMoveComplete ignores any arrival while
    // this is false and the unit would never attack.
    bBattle = true;
    WinSet = false;
    Draw = false;
    Time::SetScale(kFightTimeScale);
    for (const auto& unit : Unit) {
        if (!unit) continue;
        unit->SetState(UnitStateID::Move)->OnComplete([self = Ref(this), hero = unit](AIController&) {
            if (self && hero) self->CallbackMoveComplete(hero.Get());
        });
    }

    const float limit = DataManager::GetDefineValue(Define_PVP_ROUNDLIMIT);
    // With a limit of 30 the timer spans 60; at 20 elapsed it shows (60 - 20) * 0.5 = 20.
    const double span = 2.0 * limit;
    TimerManager::Instance()
        ->SetTimerRuntime(TIMER_ROUND, 0, span)
        ->AddEvent([self = Ref(this), span](double elapsed) {
            if (!self) return;
            self->TimerTxt->SetText(std::to_string(static_cast<int>((span - elapsed) * 0.5)));
        })
        ->AddComplete([self = Ref(this)] {
            if (self) self->OnTimeOver();
        })
        ->OnBuild();
    // Applied after the timer is set up, because a TimeOver cheat stops that timer. The exchange
    // empties the field, so the cheat works for one round.
    if (pendingCheat) ApplyCheat(*std::exchange(pendingCheat, std::nullopt));

    while (Unit[0] && Unit[1]) {
        // Both alive with bBattle false means the time has run out. Each pass then drains both by
        // their RemainHp until one falls, which is what ends the loop.
        if (!bBattle && !Unit[0]->IsDead() && !Unit[1]->IsDead()) {
            for (const PVP_TEAM team : {PVP_TEAM::MINE, PVP_TEAM::ENEMY})
                UnitOf(team)->OnPvPTimeOverDamage(RemainHp[Side(team)]);
        }
        // A dead unit's reference is dropped here, which both ends the loop and makes the side's
        // bar read zero in the update below.
        for (auto& unit : Unit) {
            if (unit && unit->IsDead()) unit = nullptr;
        }
        TeamFrame->unit = UnitOf(PVP_TEAM::MINE);
        AIFrame->unit = UnitOf(PVP_TEAM::ENEMY);
        TeamFrame->UpdateHp();
        AIFrame->UpdateHp();
        co_await NextFrame();
    }
    for (const auto& unit : Unit) {
        if (unit) unit->SetState(UnitStateID::Idle);
    }
    bBattle = false;
    co_await CorEndBattle();
}

void UIStageStateColosseum::CallbackMoveComplete(UnitCharacter* unit) {
    // The attack cycle ends here: attack, idle for the unit's atkSpeed, then this method again.
    // After a time-over or a death the next call simply returns and schedules nothing more.
    if (!bBattle || !unit || unit->IsDead()) return;
    unit->SetState(UnitStateID::Attack);
    unit->AddAnimation("idle", true);
    unit->AddState(UnitStateID::Idle, unit->Ability().atkSpeed)
        ->OnComplete([self = Ref(this), hero = Ref(unit)](AIController&) {
            if (self && hero) self->CallbackMoveComplete(hero.Get());
        });
}

// The weaker share falls after the drain's frames; the other keeps the difference.
void UIStageStateColosseum::OnTimeOver() {
    Time::SetScale(1);
    UnitCharacter* mine = UnitOf(PVP_TEAM::MINE);
    UnitCharacter* enemy = UnitOf(PVP_TEAM::ENEMY);
    if (!mine || !enemy) return;
    // With 50 of 100 HP against 60 of 200 the shares are 0.5 and 0.3, and 0.3 is kept.
    remainHpRatio = std::min(HpShare(*mine), HpShare(*enemy));
    const AbilityData mineAbility = mine->Ability();
    const AbilityData enemyAbility = enemy->Ability();
    RemainHp = ColosseumRound::TimeOverDrain(mineAbility.hp, mineAbility.maxHP, enemyAbility.hp, enemyAbility.maxHP);
    // Stops the attack cycles and switches CorBattle's loop over to draining, so RemainHp has to
    // be set by now.
    bBattle = false;
    mine->SetState(UnitStateID::Idle);
    enemy->SetState(UnitStateID::Idle);
    Animation->Play("Time");
}

Routine UIStageStateColosseum::CorEndBattle() {
    Animation->Play("Idle");
    Time::SetScale(1);
    // Stopped before the wait, so that a time-over cannot arrive once the round is being decided.
    TimerManager::Instance()->StopTimer(TIMER_ROUND);
    co_await Seconds(kAfterRoundSeconds);
    // Looked at after the wait, not before: a winner that dies within that second no longer
    // stands, and the round becomes a draw.
    for (auto& unit : Unit) {
        if (!IsStanding(unit.Get())) unit = nullptr;
    }
    const bool mineStands = UnitOf(PVP_TEAM::MINE) != nullptr;
    const bool enemyStands = UnitOf(PVP_TEAM::ENEMY) != nullptr;
    if (mineStands && !enemyStands) {
        WinSet = true;
        ++enemyIndex;
        SoundManager::OnPlay(Sound_SFXPvPUI1);
        Animation->Play("Victory");
    } else if (enemyStands && !mineStands) {
        WinSet = false;
        ++mineIndex;
        Animation->Play("Lose");
    } else {
        ++mineIndex;
        ++enemyIndex;
        Draw = true;
        Animation->Play("Lose");
    }
    co_await Seconds(kAfterVerdictSeconds);
    // Has to be false before the watchdog starts, or its loop would end at once.
    rStart = false;
    Animation->Play("Idle");

    if (mineIndex >= kLossesToLose || enemyIndex >= kLossesToLose) {
        // A third loss on both sides at once is a defeat.
        UIPopupManager::Instance()
            ->AddPopup<UIColosseumResultPopup>()
            ->SetVictory(mineIndex < kLossesToLose)
            ->OnBuild();
        co_return;
    }
    // Covers the walk home: if the winner never reports its arrival, the next round starts after
    // 10 seconds all the same.
    Rerun(CheckRoundError(), ERROR_CHECK);
    if (mineStands || enemyStands) {
        ResetPosition(WinSet ? PVP_TEAM::MINE : PVP_TEAM::ENEMY);
        if (WinSet)
            AIFrame->CreateCard(enemyIndex);
        else
            TeamFrame->CreateCard(mineIndex);
    } else {
        // Both cards are sent back before the round starts, so CorMoveBelt finds the belts moving
        // and waits for them. Nobody is left to walk home, so the round begins from here.
        AIFrame->CreateCard(enemyIndex);
        TeamFrame->CreateCard(mineIndex);
        RoundStart();
    }
}

void UIStageStateColosseum::ResetPosition(PVP_TEAM team) {
    UnitCharacter* unit = UnitOf(team);
    if (!unit) return RoundStart();
    const Vec2 home = CreateTrans[Side(team)]->Position();
    // Only x goes back to the drop point; the height stays, so the winner walks along the ground
    // and not up to its machine.
    unit->SetFixedPosition({home.x, unit->GetNode()->Position().y});
    unit->SetUnitDirection(team == PVP_TEAM::MINE ? eUnitDirectionType::Right : eUnitDirectionType::Left);
    unit->SetState(UnitStateID::Move)->OnComplete([self = Ref(this), hero = Ref(unit)](AIController&) {
        if (self && hero) self->CallbackResetMoveComplete(hero.Get());
    });
}

void UIStageStateColosseum::CallbackResetMoveComplete(UnitCharacter* unit) {
    unit->SetState(UnitStateID::Idle);
    RoundStart();
}

Routine UIStageStateColosseum::CheckRoundError() {
    float waited = 0;
    while (!rStart) {
        waited += Time::DeltaTime();
        // RoundStart sets rStart itself, so the round is started once from here and the loop is
        // left at the same moment.
        if (waited >= kWatchdogSeconds) co_return RoundStart();
        co_await NextFrame();
    }
}

void UIStageStateColosseum::Cheat(eColosseumRoundCheat outcome) {
    if (bBattle && UnitOf(PVP_TEAM::MINE) && UnitOf(PVP_TEAM::ENEMY)) return ApplyCheat(outcome);
    // Outside a fight the outcome is kept until CorBattle next begins; a second call before then
    // replaces the first.
    pendingCheat = outcome;
}

void UIStageStateColosseum::ApplyCheat(eColosseumRoundCheat outcome) {
    UnitCharacter* mine = UnitOf(PVP_TEAM::MINE);
    UnitCharacter* enemy = UnitOf(PVP_TEAM::ENEMY);
    if (!mine || !enemy) return;
    // The blow equals the HP the unit has at that moment, read separately for each unit.
    const auto fell = [](UnitCharacter& unit) { unit.OnPvPTimeOverDamage(unit.Ability().hp); };
    switch (outcome) {
        case eColosseumRoundCheat::MineFalls: fell(*mine); break;
        case eColosseumRoundCheat::EnemyFalls: fell(*enemy); break;
        case eColosseumRoundCheat::BothFall:
            fell(*mine);
            fell(*enemy);
            break;
        case eColosseumRoundCheat::TimeOver:
            // OnTimeOver is called by hand below, and a timer left running would call it a second
            // time during the drain.
            TimerManager::Instance()->StopTimer(TIMER_ROUND);
            OnTimeOver();
            break;
    }
}
