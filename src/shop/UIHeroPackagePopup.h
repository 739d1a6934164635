// The offer of a hero package. TODO(shop): it has no template yet.
#pragma once

#include "engine/scene/Templates.h"
#include "ui/framework/popups/UIBasePopup.h"

struct ShopHeroPackageData;

class UIHeroPackagePopup final : public UIBasePopup {
public:
    // An offer runs out once it is marked as shown, so callers ask this before they take one.
    static bool IsAvailable() { return Templates::Current().Contains("UIHeroPackagePopup"); }

    UIHeroPackagePopup* SetData(std::shared_ptr<ShopHeroPackageData> offer) {
        package = std::move(offer);
        return this;
    }

private:
    std::shared_ptr<ShopHeroPackageData> package;
};
