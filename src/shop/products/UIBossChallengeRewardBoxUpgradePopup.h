// The offer that doubles the boss challenge's chests, from the boss-challenge screens; it is bought through the store.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UIBossChallengeRewardBoxUpgradePopup final : public UIBasePopup {
private:
    void Bind(Binder& bind) override;
    void OnConfirmClick();
    // The grant, in the store's yes: only the entitlement, not the row's other rewards.
    void Grant();
};
