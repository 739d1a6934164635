// One reward of a package, as the package cards and the package reveal show it: an icon with its name and amount, a
// small item card for an item, or the hero that wears a costume.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Skeleton;
class Text;
class UIItemGrade;
struct RewardData;

class UIStageShopPackageProductInfo final : public Component {
public:
    void SetProduct(const RewardData& reward);

    // The reward's line under its icon.
    static std::string ProductText(const RewardData& reward);

private:
    void Bind(Binder& bind) override;
    void ShowItem(const RewardData& reward);
    void ShowCostume(const RewardData& reward);

    Ref<Image> productImage, productCard, productCardHeroIcon, productCardItemIcon;
    Ref<Text> productText, productCardText;
    Ref<Skeleton> SkeletonCharacter;
    Ref<UIItemGrade> uiItemGrade;
    Ref<Node> inner;
};
