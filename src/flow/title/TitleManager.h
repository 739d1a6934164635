// The way from launch to the game scene: tables, the save, sign-in, the services, the terms and the prologue.
#pragma once

#include <cstdint>

#include "core/MonoSingleton.h"

class TitleCanvas;

class TitleManager final : public MonoSingleton<TitleManager> {
public:
    // Runs by itself, except in test mode, where the test panel calls it.
    void StartGame();

    // Stores which tables and which test group the remote values put this install in.
    static void SelectTestGroup(std::int64_t bundleVersionCode, std::int64_t tableIndex, bool enableTest);

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

private:
    Routine CorStartLoading();
    Routine CorRemoteConfig();
    Routine CorCloud();
    Routine CorTerms();
    Routine CorPrologue();
    // Moves the bar and lets a frame be drawn.
    Wait ShowProgress(float percent);
    void RefuseForeignSave();

    Ref<Node> Logo;
    Ref<TitleCanvas> titleCanvas;
    // The sign-in has answered.
    bool isInitizeliLogin = false;
};
