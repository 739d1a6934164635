// Which screen the game shows. It changes the three layers together, and routes messages and renewals to their states.
// A layer may lack a state for a game state: lookups then give null, and everything else skips that layer.
#pragma once

#include "core/MonoSingleton.h"
#include "flow/states/BaseGameState.h"

class GameStateManager final : public MonoSingletonDontDestory<GameStateManager> {
public:
    // Makes the world current without entering it, and starts every state.
    void OnStart();
    void OnEnter();
    void OnClear();
    // A change to the current state leaves and enters it again. Screens go through the tab bar's OnChangeState.
    void OnChangeState(eGameState state);

    // Without a game state, these reach the current states.
    void OnEvent(EventMessage& message);
    void OnEvent(eGameState state, EventMessage& message);
    void OnEvent(eGameState state, EventMessage&& message) { OnEvent(state, message); }
    void OnRenewal();
    void OnRenewal(eGameState state);
    void OnRenewalStage() { OnRenewalState(CurrentStageState()); }
    void OnRenewalUIStage() { OnRenewalState(CurrentUIStageState()); }
    void OnRenewalUI() { OnRenewalState(CurrentUIState()); }
    void OnRenewalStage(eGameState state) { OnRenewalState(GetStageState(state)); }
    void OnRenewalUIStage(eGameState state) { OnRenewalState(GetUIStageState(state)); }
    void OnRenewalUI(eGameState state) { OnRenewalState(GetUIState(state)); }

    // While a state is being entered, its layer's current state is still the old one.
    BaseGameState* CurrentStageState() const { return stages.current; }
    BaseGameState* CurrentUIStageState() const { return stageScreens.current; }
    BaseGameState* CurrentUIState() const { return tabScreens.current; }
    // Each changes one layer alone; null only leaves.
    void SetCurrentStageState(BaseGameState* state) { stages.SetStateProcess(state); }
    void SetCurrentUIStageState(BaseGameState* state) { stageScreens.SetStateProcess(state); }
    void SetCurrentUIState(BaseGameState* state) { tabScreens.SetStateProcess(state); }

    BaseGameState* GetStageState(eGameState state) const { return stages.Find(state); }
    BaseGameState* GetUIStageState(eGameState state) const { return stageScreens.Find(state); }
    BaseGameState* GetUIState(eGameState state) const { return tabScreens.Find(state); }

    // clang-format off
    // The layer's first T.
    template <class T> T* GetStage() const { return stages.First<T>(); }
    template <class T> T* GetUIStage() const { return stageScreens.First<T>(); }
    template <class T> T* GetUI() const { return tabScreens.First<T>(); }

    template <class T> T* GetStage(eGameState state) const { return dynamic_cast<T*>(GetStageState(state)); }
    template <class T> T* GetUIStage(eGameState state) const { return dynamic_cast<T*>(GetUIStageState(state)); }
    template <class T> T* GetUI(eGameState state) const { return dynamic_cast<T*>(GetUIState(state)); }

    // Of the mode being played, or else of the world.
    template <class T> T* GetBattleStage() const { return GetStage<T>(BattleState()); }
    template <class T> T* GetBattleUIStage() const { return GetUIStage<T>(BattleState()); }
    BaseGameState* GetBattleUIStageState() const { return GetUIStageState(BattleState()); }
    template <class T> T* GetBattleUI() const { return GetUI<T>(BattleState()); }
    // clang-format on

protected:
    // Collects the scene's states. Throws when a layer has two for one game state.
    void Awake() override;

private:
    struct Layer {
        BaseGameState* Find(eGameState state) const;
        void SetStateProcess(BaseGameState* next);

        template <class T>
        T* First() const {
            for (BaseGameState* state : states) {
                if (auto* match = dynamic_cast<T*>(state)) return match;
            }
            return nullptr;
        }

        std::vector<Ref<BaseGameState>> states;
        Ref<BaseGameState> current;
    };

    static eGameState BattleState();
    static void OnRenewalState(BaseGameState* state);
    // In the order of eStateLayer.
    std::array<Layer*, 3> Layers() { return {&stages, &stageScreens, &tabScreens}; }

    Layer stages;
    Layer stageScreens;
    Layer tabScreens;
};
