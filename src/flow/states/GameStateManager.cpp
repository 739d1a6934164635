/*
 * Holds the scene's states in three layers and moves all of them to a new game state together.
 * Awake must have filled the layers before OnStart picks the world in each; OnEnter then performs
 * the first real change. Messages and renewals go either to the current states or to those of a
 * named game state.
 */
#include "flow/states/GameStateManager.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(GameStateManager);

BaseGameState* GameStateManager::Layer::Find(eGameState state) const {
    for (BaseGameState* candidate : states) {
        if (candidate && candidate->GameState() == state) return candidate;
    }
    return nullptr;
}

void GameStateManager::Layer::SetStateProcess(BaseGameState* next) {
    // The first OnEnter after OnStart also passes here with the world as current, so its OnLeave
    // runs before it was ever entered.
    if (current) current->OnLeave();
    if (next) next->OnEnter();
    current = next;
}

void GameStateManager::Awake() {
    MonoSingletonDontDestory::Awake();
    for (BaseGameState* state : Scene::Current().Root()->GetComponentsInChildren<BaseGameState>()) {
        // The enum value serves as index, so Layers() and eStateLayer must keep the same order.
        Layer& layer = *Layers()[static_cast<size_t>(state->Layer())];
        if (layer.Find(state->GameState())) {
            throw std::logic_error(state->GetNode()->Path() + " repeats a game state of its layer");
        }
        layer.states.emplace_back(state);
    }
}

void GameStateManager::OnStart() {
    DataManager::GameData().CurrentGameState = eGameState::World;
    // Every layer gets its current state before any state starts, so an OnStart can already ask
    // for the current state of another layer.
    for (Layer* layer : Layers()) layer->current = layer->Find(eGameState::World);
    for (Layer* layer : Layers()) {
        for (BaseGameState* state : layer->states) state->OnStart();
    }
}

void GameStateManager::OnEnter() {
    OnChangeState(DataManager::GameData().CurrentGameState);
}

void GameStateManager::OnClear() {
    for (Layer* layer : Layers()) {
        for (BaseGameState* state : layer->states) state->OnClear();
    }
}

void GameStateManager::OnChangeState(eGameState state) {
    GameData& gameData = DataManager::GameData();
    // Stored before the layers change, so OnLeave and OnEnter already read the new values: from
    // World to Shop, Prev is World and Current is Shop.
    gameData.PrevGameState = std::exchange(gameData.CurrentGameState, state);
    // Each layer leaves and enters before the next one begins, so the new stage is entered while
    // the old screens are still current.
    for (Layer* layer : Layers()) layer->SetStateProcess(layer->Find(state));
    UIManager::Instance()->State->OnRenewalState(state);
}

void GameStateManager::OnEvent(EventMessage& message) {
    for (Layer* layer : Layers()) {
        // Read anew for each layer: if a receiver changes the state, the layers after it deliver
        // to their new states.
        if (layer->current) layer->current->OnEvent(message);
    }
}

void GameStateManager::OnEvent(eGameState state, EventMessage& message) {
    for (Layer* layer : Layers()) {
        // The receiver need not be current, so a hidden screen can get messages too.
        if (BaseGameState* receiver = layer->Find(state)) receiver->OnEvent(message);
    }
}

void GameStateManager::OnRenewal() {
    for (Layer* layer : Layers()) OnRenewalState(layer->current);
}

void GameStateManager::OnRenewal(eGameState state) {
    for (Layer* layer : Layers()) OnRenewalState(layer->Find(state));
}

void GameStateManager::OnRenewalState(BaseGameState* state) {
    if (state) state->OnRenewal();
}

eGameState GameStateManager::BattleState() {
    return DataManager::GameData().GetCurrentBattleState();
}
