// The boss challenges' lobby, reached from the world map and the relic tab and opened again after each run: every
// boss in a scrolling list, the tickets, the way to the relic tab, and the offer that doubles the chests.
// XML: ScrollView (a RecyclingList whose pattern holds a UIBossChallengeFrame), BossChallengeTicket,
// GoRelicUpgradeButton; actions OnRelicButtonClick, OnPurchaseClick.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class RecyclingList;
class UIBossChallengeTicket;

class UIBossChallengePopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void RenewRelicUpgradeButton();
    void OnRelicButtonClick();
    void OnPurchaseClick();

    Ref<RecyclingList> ScrollView;
    Ref<UIBossChallengeTicket> BossChallengeTicket;
    Ref<Node> GoRelicUpgradeButton;
};

namespace BossChallengeLobby {

// Opens the lobby alone.
void Open();

}  // namespace BossChallengeLobby
