// A fixture that runs the whole game, for tests that mix script lines with checks in C++:
//
//     Play("start");
//     User().jewel = 500;
//     Play("tap ButtonBuy\n wait 1");
//     EXPECT_EQ(User().jewel, 400);
//
// A line that does not hold throws, and anything missing that the game met fails the test at its end.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Scene.h"
#include "playtest/Arguments.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

class GameTest : public ::testing::Test {
protected:
    // Launched on first use, so that a test can change `options` before.
    Session& Game() {
        if (!session) {
            PlayOptions launch = options;
            const bool isChosen = std::ranges::any_of(
                launch.application.flags, [](const std::string& flag) { return flag.starts_with("IsShowTutorial="); });
            if (!isTeaching && !isChosen) launch.application.flags.emplace_back("IsShowTutorial=false");
            session.emplace(std::move(launch));
        }
        return *session;
    }

    // Gives what the lines printed.
    std::string Play(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream printed;
        for (std::string line; std::getline(lines, line);) {
            try {
                Script::RunLine(Game(), line, printed);
            } catch (const PlayFailure& failure) {
                throw PlayFailure(line + ": " + failure.what());
            }
        }
        return printed.str();
    }

    // Ends the game; the next line launches another with the `options` of then.
    void Quit() {
        if (session) {
            EXPECT_THAT(session->Problems(), ::testing::IsEmpty());
        }
        session.reset();
    }

    void TearDown() override { Quit(); }

    static GameData& State() { return DataManager::GameData(); }
    static UserData& User() { return DataManager::UserData(); }
    // The first component of that type on an active node, or null.
    template <class T>
    static T* Find() {
        return Scene::Current().FindActive<T>();
    }

    PlayOptions options;
    // A fixture tries one mechanism from a new game, which would open with the lessons; they have tests of their own,
    // which set this (or name the flag themselves), and the play scripts meet them as a player does.
    bool isTeaching = false;

private:
    std::optional<Session> session;
};
