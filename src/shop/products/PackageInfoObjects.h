// Small objects that other screens carry to offer a package of their own: each shows only while its package can
// still be bought, and a touch opens the offer.
#pragma once

#include "engine/scene/Component.h"

// The package that removes every video.
class UIAdsRemoveInfo final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnClick();
};

// The package of more time away.
class UIOfflinePackageInfo final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnClick();
};

// The vacation package. Its popup, bought or not, leads on into the vacation.
class UIVacationPackageInfo final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnClick();
};
