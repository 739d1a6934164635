// The screen over a colosseum match, which runs the whole match: rounds of one hero against one, each side's hero
// dropping from its machine, walking into reach and fighting until one falls or the round's time runs out; the
// survivor keeps what it has left, and the side that loses three heroes loses the match.
// XML: CreateTrans (the two drop points, the player's first), AIScoreTxt, AINameTxt, AIWinsTxt, GoAIWins, TeamFrame,
// AIFrame, GoGameFrame, GoReadyFrame, GoReady, GoStart, TimerTxt, Animation (clips Idle, Ready, Start, Time, Victory
// and Lose), HPFrame.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bignum/Infinite.h"
#include "data/enums/HeroEnums.h"
#include "ui/screens/stage/UIBaseStageState.h"

class Animator;
class Text;
class UIColosseumTeamFrame;
class UnitCharacter;

// What a play script may make of the round that is running.
enum class eColosseumRoundCheat { MineFalls = 0, EnemyFalls = 1, BothFall = 2, TimeOver = 3 };

class UIStageStateColosseum final : public UIBaseStageState {
public:
    static constexpr std::string_view TIMER_ROUND = "PVP_ROUND";
    static constexpr std::string_view ERROR_CHECK = "ERROR_CHECK";
    static constexpr float DEFAULT_RATIO = 0.5625f;

    UIStageStateColosseum() : UIBaseStageState(eGameState::Colosseum) {}

    void OnStart() override;
    void OnEnter() override;
    void OnEvent(EventMessage& message) override;

    // A round's fight is running: the heroes' hits show their numbers only then.
    bool BBattle() const { return bBattle; }
    // Settles the running fight at once, as a script asks, or else the next one as soon as it begins.
    void Cheat(eColosseumRoundCheat outcome);

protected:
    float GetHeroDamageTextScale() const override { return 3; }
    float GetHeroDamageTextPositionY() const override { return 2; }

private:
    void Bind(Binder& bind) override;

    void OnStartBattle();
    void SetReady();
    void SetStart();
    void RoundStart();
    void ResetDirection();
    void CreateUnit(PVP_TEAM team);
    void BattleStart(PVP_TEAM team);
    bool FirstRound() const { return (mineIndex == 0 && enemyIndex == 0) || Draw; }
    bool IsNewHero(PVP_TEAM team) const;
    void SetPosition(PVP_TEAM team);
    void ResetPosition(PVP_TEAM team);
    void CallbackMoveComplete(UnitCharacter* unit);
    void CallbackResetMoveComplete(UnitCharacter* unit);
    void MoveCard();
    void OnTimeOver();
    UIColosseumTeamFrame& Frame(PVP_TEAM team) const;
    UnitCharacter* UnitOf(PVP_TEAM team) const { return Unit[static_cast<int>(team)].Get(); }
    void ApplyCheat(eColosseumRoundCheat outcome);

    Routine CorMoveBelt();
    Routine UnitRanding();
    Routine CorBattle();
    Routine CorEndBattle();
    Routine CheckRoundError();

    std::array<Ref<UnitCharacter>, 2> Unit;
    std::vector<Ref<Node>> CreateTrans;
    Ref<Text> AIScoreTxt, AINameTxt, AIWinsTxt, TimerTxt;
    Ref<Node> GoAIWins, GoGameFrame, GoReadyFrame, GoReady, GoStart;
    Ref<UIColosseumTeamFrame> TeamFrame, AIFrame;
    Ref<Animator> Animation;
    std::vector<Ref<Node>> HPFrame;
    bool bBattle = false;
    bool WinSet = false;
    bool Draw = false;
    bool rStart = false;
    int mineIndex = 0;
    int enemyIndex = 0;
    float remainHpRatio = 0;
    std::array<Infinite, 2> RemainHp{};
    std::optional<eColosseumRoundCheat> pendingCheat;
};
