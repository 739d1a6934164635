// A store without money: its sheet shows what an offer holds and says that nothing is charged, as a platform's payment
// sheet would show the price. Buy answers yes; Cancel, the back key or the fault "purchase-fails" answer no.
#pragma once

#include "flow/services/OutsideServices.h"

class LocalStore final : public IStore {
public:
    void Purchase(const StoreOffer& offer, std::function<void(bool isBought)> onAnswer) override;
};
