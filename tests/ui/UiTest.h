// The running game with nothing on its factory floor, so that nothing happens but what a test does.
#pragma once

#include "app/GameTest.h"
#include "core/pools/SpawnManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

class UiTest : public GameTest {
protected:
    using Log = std::vector<std::string>;

    void SetUp() override { Play("start\n wait 1"); }

    static UIPopupManager& Popups() { return *UIPopupManager::Instance(); }
    static UIManager& UI() { return *UIManager::Instance(); }
    static Node* At(std::string_view path) { return Scene::Current().Root()->Find(path); }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<Text>()->PlainText(); }

    // An action that writes a line in `log`.
    std::function<void()> Note(std::string line) {
        return [this, line] { log.push_back(line); };
    }

    Log log;
};
