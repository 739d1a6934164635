/*
 * Shows the player's picked team with a reroll button for each slot that still offers one. OnEnter
 * has the team prepared in the user data, and OnRenewal draws cards and buttons from there without
 * changing it. A watched video rerolls one slot, saves, and renews the frame.
 */
#include "modes/colosseum/lobby/UIColosseumPickFrame.h"

#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/colosseum/cards/UIColosseumHeroCard.h"
#include "modes/colosseum/rules/ColosseumTeam.h"

REGISTER_COMPONENT(UIColosseumPickFrame);

void UIColosseumPickFrame::Bind(Binder& bind) {
    bind.Field("Cards", Cards);
    bind.Field("BtnChange", BtnChange);
    bind.Action("OnChangeClick", &UIColosseumPickFrame::OnChangeClick);
}

void UIColosseumPickFrame::OnEnter() {
    ColosseumTeam::Prepare(DataManager::UserData());
    OnRenewal();
}

void UIColosseumPickFrame::OnRenewal() {
    const UserData& user = DataManager::UserData();
    bool anyReroll = false;
    for (int i = 0; i < std::ssize(BtnChange); ++i) {
        // A set flag hides the button, and so does a slot without a flag: with flags true and
        // false and three buttons, only the second shows.
        const bool offered = i < std::ssize(user.PvPChange) && !user.PvPChange[i];
        BtnChange[i]->SetActive(offered);
        anyReroll = anyReroll || offered;
    }
    // Logged once a renewal, however many buttons are on show.
    if (anyReroll) LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_LeagueChange_Impression));
    for (int j = 0; j < std::ssize(Cards); ++j) {
        const bool held = j < std::ssize(user.pvpPickHero);
        Cards[j]->SetActive(held);
        if (!held) continue;
        Cards[j]->Anim = true;
        Cards[j]->SetFactoryData(user.pvpPickHero[j]);
        Cards[j]->OnEnter(false);
    }
}

// A video that does not finish rerolls nothing.
void UIColosseumPickFrame::OnChangeClick(int index) {
    AdsManager::Instance()->ShowRewardVideoAds(
        [self = Ref(this), index] {
            // The reroll and the save come before the test of `self`: the video has been watched,
            // so the player gets the new hero even if the frame has gone. Only the display needs
            // the frame.
            ColosseumTeam::Reroll(DataManager::UserData(), index);
            DataManager::SaveData(0);
            if (!self) return;
            if (index < std::ssize(self->Cards)) self->Cards[index]->PlayGleam();
            self->OnRenewal();
        },
        TableKeys::LogEvent_AD_LeagueChange_Watch);
}
