#include "playtest/bot/ModeRun.h"

#include <cmath>

#include "playtest/bot/Popups.h"

namespace {

// Longer than a raid's five waves, a boss challenge's clock or a colosseum match and its countdowns.
constexpr double kLongestRun = 240;
constexpr double kGlance = 1;
// The lobby fades out behind the run's first banner.
constexpr double kLongestFade = 10;
// A fight whose hit points have moved by less than this share over the stretch is hopeless, and given up.
constexpr Figure kLeastProgress = 0.01L;
constexpr double kHopelessSeconds = 30;
// The booster's banner covers the field, and the league's offer after a losing streak waits for an answer.
constexpr std::string_view kInTheWay[] = {"UIBoosterSuccess", "UILeaguePackagePopup"};
constexpr std::string_view kFields[] = {"Battlefield", "TouchArea", "GoGameFrame"};

bool IsBack(const Sight& screen, std::string_view lobby) {
    return Popups::Top(screen).Name() == lobby;
}

// Watches the hit points of what is being fought, and says when they stand still.
class Stalemate final {
public:
    bool IsReached(const Player& player, const Sight& screen) {
        const Figure points = screen["TextHP"].Amount();
        if (points <= 0 || std::abs(points - since) > kLeastProgress * since) {
            since = points;
            sinceSeconds = player.Now();
        }
        return points > 0 && player.Now() > sinceSeconds + kHopelessSeconds;
    }

private:
    Figure since = 0;
    double sinceSeconds = 0;
};

void GiveUp(Player& player, const Sight& screen) {
    if (!player.Tap(screen["GoStop"])) return;
    player.Note("give-up");
    Popups::Confirm(player);
}

}  // namespace

bool ModeRun::Play(Player& player, const Sight& entry, std::string_view lobby,
                   std::initializer_list<std::string_view> exit, eEntry way) {
    if (!(way == eEntry::Video ? player.Watch(entry) : player.Tap(entry))) return false;
    for (double waited = 0; IsBack(player.Look(), lobby); waited += kGlance) {
        if (waited >= kLongestFade) return false;
        player.Wait(kGlance);
    }
    Stalemate stalemate;
    for (const double end = player.Now() + kLongestRun; player.Now() < end;) {
        player.FinishLessons();
        const Sight screen = player.Look();
        if (IsBack(screen, lobby)) return true;
        const Sight popup = Popups::Top(screen);
        Sight way = popup;
        for (const std::string_view name : exit) way = way[name];
        if (popup && player.Tap(way)) {
            player.LetSettle();
            continue;
        }
        // The other popups of a run close by themselves, and the close button of some, such as the matching's,
        // would call the run off.
        if (std::ranges::find(kInTheWay, popup.Name()) != std::end(kInTheWay) && player.Tap(popup["ButtonClose"]))
            continue;
        if (!popup && stalemate.IsReached(player, screen)) GiveUp(player, screen);
        if (!std::ranges::any_of(kFields, [&](std::string_view field) { return player.Tap(screen[field]); }))
            player.Wait(kGlance);
    }
    return true;
}
