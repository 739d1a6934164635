// How the contents of packages are shown.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class UIRewardCard;
enum class eRewardType;
struct RewardData;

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

// One product. TODO(shop): its own look; so far it is the reward card on its node.
class UIStageShopPackageProductInfo final : public Component {
public:
    void SetProduct(const RewardData& reward);

private:
    void Bind(Binder& bind) override;

    Ref<UIRewardCard> card;
};
