#include "playtest/bot/World.h"

#include "playtest/Arguments.h"
#include "playtest/bot/Popups.h"

namespace {

constexpr float kSwipeLow = 0.2f;
constexpr float kSwipeHigh = 0.75f;
constexpr int kStepsBack = 60;
// The back key is kept for when taps have not helped: at the title it would quit the game.
constexpr int kStepsBeforeBackKey = 40;

}  // namespace

Sight World::Attend(Player& player) {
    player.FinishLessons();
    Popups::Dismiss(player);
    if (player.Tap(player.Look()["Fairy"])) {
        player.Note("fairy");
        Popups::Dismiss(player);
    }
    return player.Look();
}

bool World::ShowsBattle(const Sight& screen) {
    return screen["AutoBossEnter"].IsInReach();
}

void World::ReturnToBattle(Player& player) {
    for (int step = 0; step < kStepsBack; ++step) {
        const Sight screen = Attend(player);
        if (ShowsBattle(screen)) return;
        if (step >= kStepsBeforeBackKey) {
            player.PressBack();
        } else if (screen["FactoryLine"]) {
            ScrollUp(player);
        } else {
            if (!player.Tap(screen["ButtonBack"])) player.Tap(screen["TabWorld"]);
            player.LetSettle();
        }
    }
    throw PlayFailure("the bot finds no way back to the battle");
}

void World::ScrollDown(Player& player) {
    player.Swipe(kSwipeLow, kSwipeHigh);
}

void World::ScrollUp(Player& player) {
    player.Swipe(kSwipeHigh, kSwipeLow);
}

bool World::IsTabOpen(const Sight& tab) {
    return tab && !tab["LockIcon"];
}

// The track ends with the next stage, which is the only mark that is always there.
Figure World::ShownStage(const Sight& screen) {
    const std::vector<Sight> marks = screen["StageTrack"].All("TextStage");
    return marks.empty() ? 0 : marks.back().Amount() - 1;
}

bool World::IsPlaceOpen(const Sight& map, std::string_view place) {
    return static_cast<bool>(map[place]["GoActive"]);
}

Sight World::OpenMap(Player& player) {
    if (!IsTabOpen(player.Look()["TabWorldMap"]) || !player.Tap(player.Look()["TabWorldMap"])) return {};
    player.LetSettle();
    // A place that has just opened is celebrated on the way in, and may begin its lesson.
    return Attend(player);
}

bool World::OpenFromMap(Player& player, std::string_view place) {
    const Sight map = OpenMap(player);
    if (!IsPlaceOpen(map, place) || !player.Tap(map[place])) return false;
    player.LetSettle();
    return true;
}

Figure World::Jewels(const Sight& screen) {
    return screen["TextJewel"].Amount();
}
