/*
 * Shows one team of the user data on cards and writes the cards' order back. OnEnter fills the
 * cards, which then hold the order while the countdown runs: Shuffle changes only the cards, and
 * the user data keeps its old order until SetPvPTeam copies the cards into it.
 */
#include "modes/colosseum/ready/UIColosseumReadyFrame.h"

#include "TableKeys/Sound.h"
#include "core/Collections.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "modes/colosseum/cards/UIColosseumHeroCard.h"

REGISTER_COMPONENT(UIColosseumReadyFrame);

namespace {

// Past this many failed draws of a pair the rival keeps its order.
constexpr int kMostShuffleAttempts = 10;

// Returns the first line of the class, shared with the user data, or null when the rival has none.
// It searches the team and not the cards, so swaps already made on the cards do not affect it.
std::shared_ptr<FactoryLineData> OpponentLine(eClassType classType) {
    for (const auto& line : DataManager::UserData().pvpAIHero) {
        if (line && FactoryDataExtensions::GetClassType(*line) == classType) return line;
    }
    return nullptr;
}

}  // namespace

void UIColosseumReadyFrame::Bind(Binder& bind) {
    bind.Choice("Team", Team, {{"MINE", PVP_TEAM::MINE}, {"ENEMY", PVP_TEAM::ENEMY}, {"NONE", PVP_TEAM::NONE}});
    bind.Field("NameTxt", NameTxt);
    bind.Field("ScoreTxt", ScoreTxt);
    bind.Field("WinTxt", WinTxt);
    bind.Field("GoWins", GoWins);
    bind.Field("Cards", Cards);
}

void UIColosseumReadyFrame::OnEnter() {
    if (Team == PVP_TEAM::NONE) return;
    const UserData& user = DataManager::UserData();
    const bool mine = Team == PVP_TEAM::MINE;
    NameTxt->SetText(mine ? user.pvpNickname : user.pvpAINickname);
    ScoreTxt->SetText(Util::IntToCommaString(mine ? user.pvpScore : user.pvpAIScore));
    const int wins = mine ? user.pvpWins : user.pvpAIWins;
    WinTxt->SetText(std::to_string(wins));
    // A streak shows from two wins on; a single win is hidden.
    GoWins->SetActive(wins > 1);
    const auto& team = mine ? user.pvpPickHero : user.pvpAIHero;
    for (int j = 0; j < std::ssize(Cards); ++j) {
        // Cards beyond the team are hidden: with three heroes and five cards, the last two go.
        const bool held = j < std::ssize(team);
        Cards[j]->SetActive(held);
        if (!held) continue;
        Cards[j]->SetFactoryData(team[j]);
        Cards[j]->OnEnter(false);
    }
}

void UIColosseumReadyFrame::SetPvPTeam() {
    UserData& user = DataManager::UserData();
    auto& team = Team == PVP_TEAM::MINE ? user.pvpPickHero : user.pvpAIHero;
    for (int i = 0; i < std::ssize(team) && i < std::ssize(Cards); ++i) {
        // A card without a line leaves the team's entry as it was, so no hero is overwritten with
        // null.
        if (const auto& line = Cards[i]->GetFactoryData()) team[i] = line;
    }
}

void UIColosseumReadyFrame::Shuffle(int n) {
    if (Cards.size() < 2) return;
    while (true) {
        // Tested before the draw and counted after it, so a call with 0 makes at most eleven
        // draws. The limit keeps a team of a single class from looping forever.
        if (n > kMostShuffleAttempts) return;
        UIColosseumHeroCard* first = ListExtensions::Random(Cards).Get();
        UIColosseumHeroCard* second = ListExtensions::Random(Cards).Get();
        ++n;
        // This also catches the same card drawn twice.
        if (first->GetClassType() == second->GetClassType()) continue;
        // Kept before the first card is overwritten; read afterwards, it would already be the
        // second card's class and both cards would show the same hero.
        const eClassType firstClass = first->GetClassType();
        first->SetFactoryData(OpponentLine(second->GetClassType()));
        second->SetFactoryData(OpponentLine(firstClass));
        first->OnEnter(false);
        second->OnEnter(false);
        first->PlayGleam();
        second->PlayGleam();
        SoundManager::OnPlay(TableKeys::Sound_SFXPvPHeroChange1);
        return;
    }
}

void UIColosseumReadyFrame::OnLeave() {
    if (Team != PVP_TEAM::MINE) return;
    for (const auto& card : Cards) card->OnLeave();
}
