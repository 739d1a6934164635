// Shows off a costume that has just been gained.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Skeleton;
class UIItemIconNText;
struct SkinData;

class UISkinRewardPopup final : public UIBasePopup {
public:
    UISkinRewardPopup* SetSkinItemData(std::shared_ptr<SkinData> skin);
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    // Expects OnRenewal to have filled the widgets already.
    Routine Reveal();

    // Must be set before OnRenewal, which dereferences it; shared ownership keeps the skin alive
    // while the popup holds it.
    std::shared_ptr<SkinData> SkinItemData;
    Ref<Skeleton> SkeletonCharacter;
    Ref<Image> ImageCard;
    Ref<Node> touchHint, GoFanfare;
    Ref<UIItemIconNText> ITName, ITAbility;
};
