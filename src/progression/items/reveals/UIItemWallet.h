// The bag that slides up from the bottom of a reveal to take the card.
#pragma once

#include "engine/scene/Component.h"

class Image;
enum class eItemType;

class UIItemWallet final : public Component {
public:
    // Puts it out of sight, looking as the bag for that kind of item.
    void SetWallet(eItemType itemType);
    // Ends when the wallet is in place.
    Routine ShowWallet();

private:
    void Bind(Binder& bind) override;

    Ref<Node> RectTransformWallet;
    Ref<Image> walletIconImage;
};
