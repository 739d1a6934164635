#include "playtest/bot/Fighting.h"

#include "playtest/bot/World.h"

namespace {

constexpr int kTapsInARow = 12;
// A boss that falls sooner is not worth the mana.
constexpr double kStubbornBossSeconds = 6;

// The track ends with the next stage, which is the only mark that is always there.
int ShownStage(const Sight& screen) {
    const std::vector<Sight> marks = screen["StageTrack"].All("TextStage");
    return marks.empty() ? 0 : SaturateCast<int>(static_cast<double>(marks.back().Amount())) - 1;
}

bool Cast(Player& player, const Sight& screen) {
    for (const std::string_view name : {"Slot1", "Slot2", "Slot3"}) {
        const Sight slot = screen["UIStageStateWorld"][name];
        if (!slot["SkillCard"] || slot["GoCoolTime"] || slot["GoNotAvailable"]) continue;
        if (slot["TextManaCost"].Amount() > screen["TextMp"].Amount() || !player.Tap(slot["GoButton"])) continue;
        player.Note("cast");
        return true;
    }
    return false;
}

}  // namespace

void Fighting::Follow(Player& player) {
    for (int tap = 0; tap < kTapsInARow; ++tap) {
        const Sight screen = World::Attend(player);
        if (!World::ShowsBattle(screen)) return;
        KeepScore(player, screen);
        if (retry.IsDue(player) && player.Tap(screen["GoBoss"])) {
            retry.Reset(player);
            continue;
        }
        if (bossSince && player.Now() > *bossSince + kStubbornBossSeconds && Cast(player, screen)) continue;
        if (!player.Tap(screen["Battlefield"])) return player.LetSettle();
    }
}

void Fighting::KeepScore(Player& player, const Sight& screen) {
    if (const int level = SaturateCast<int>(static_cast<double>(screen["TextUserLevel"].Amount()));
        std::exchange(playerLevel, level) != level) {
        player.Note("player-level", level);
    }
    if (const int shown = ShownStage(screen); std::exchange(stage, shown) != shown) {
        player.Note("stage", stage);
        bossSince.reset();
    }
    if (screen["GoStop"]) {
        if (!bossSince) bossSince = player.Now();
    } else if (bossSince && screen["TextWave"].Amount() > 1) {
        // A win shows the first wave a moment before it shows the next stage.
        player.Note("boss-lost", stage);
        bossSince.reset();
        retry.Reset(player);
    }
}
