#include "playtest/bot/screens/Dueling.h"

#include <fmt/format.h>

#include "playtest/bot/ModeRun.h"
#include "playtest/bot/Popups.h"
#include "playtest/bot/screens/HeroPass.h"

namespace {

constexpr std::string_view kLobby = "UIColosseumPopup";
constexpr std::string_view kNickname = "UINicknamePopup";
constexpr std::string_view kName = "Brassbot";
constexpr int kMostMatches = 10;
constexpr int kMostTries = 14;
constexpr int kTeam = 3;
constexpr int kMostStars = 7;

// "Fight (5/5)": the tickets held.
Figure Tickets(const Sight& lobby) {
    return lobby["MatchingBtn"]["MatchingTxt"].Amount();
}

// Without a name there is no match. The lesson of the first visit opens the question itself.
void ChooseName(Player& player) {
    if (Popups::Top(player.Look()).Name() != kNickname) {
        const Sight lobby = Popups::Front(player, kLobby);
        if (!lobby["NickNameHint"] || !player.Tap(lobby["NickNameTxt"])) return;
        player.LetSettle();
    }
    const Sight question = Popups::Top(player.Look());
    if (question.Name() != kNickname || !player.Tap(question["NicknameField"])) return;
    player.Type(kName);
    player.Tap(Popups::Top(player.Look())["GoSetBtn"]);
    player.LetSettle();
    Popups::Dismiss(player, kLobby);
}

int Stars(const Sight& card) {
    int stars = 0;
    while (stars < kMostStars && card["Grade"][fmt::format("Star{}", stars)]) ++stars;
    return stars;
}

// For a player who watches videos: the day's weakest hero is swapped, once a visit, for a video.
void Reroll(Player& player) {
    if (!player.WatchesVideos()) return;
    const Sight lobby = Popups::Await(player, kLobby);
    int weakest = 0;
    for (int slot = 1; slot < kTeam; ++slot) {
        const auto card = [&](int index) { return lobby["PickFrame"][fmt::format("Card{}", index)]; };
        if (Stars(card(slot)) < Stars(card(weakest))) weakest = slot;
    }
    if (player.Watch(lobby[fmt::format("Reroll{}", weakest)])) player.Note("colosseum-reroll");
}

}  // namespace

void Dueling::Play(Player& player) {
    player.LetSettle();
    ChooseName(player);
    player.FinishLessons();
    Reroll(player);
    // The lobby takes no match while its opening plays.
    for (int match = 0, tries = 0; match < kMostMatches && tries < kMostTries; ++tries) {
        // The first visit's lesson goes on over the lobby once the name is chosen.
        player.FinishLessons();
        const Sight lobby = Popups::Await(player, kLobby);
        // Out of tickets, the button offers a match for a video while the day's videos last.
        const bool isVideo = Tickets(lobby) <= 0;
        if (isVideo && !(player.WatchesVideos() && lobby["MatchingBtn"]["GoAD"])) break;
        if (!ModeRun::Play(player, lobby["MatchingBtn"], kLobby, {"Button"},
                           isVideo ? ModeRun::eEntry::Video : ModeRun::eEntry::Tap))
            continue;
        player.Note("colosseum");
        ++match;
    }
    HeroPass::ClaimFree(player, kLobby);
}
