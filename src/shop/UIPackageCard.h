// The one-line bonus that comes with an offer, such as a jewel pack's extra or a package that the player owns.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
enum class eRewardType;

// One bonus, on one line. XML: ProductImage, ProductText, and the marks ProductTextCount, TxtRate and CrownImage.
class UIPackageCard final : public Component {
public:
    void SetProduct(eRewardType type, int rewardAmount);

private:
    void Bind(Binder& bind) override;

    Ref<Image> productImage;
    Ref<Text> productText, productTextCount;
    Ref<Node> TxtRate, crownImage;
};
