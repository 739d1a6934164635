// Draws one reward of any type: as an icon with its name, an item card or a skin card.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class UIItemCard;
class UISkinCard;
struct RewardData;

// XML: ImageIcon, ItemCard and SkinCard; optionally TextRewardName, TextRate, TextCount and GoHeroPass.
class UIRewardCard final : public Component {
public:
    void OnEnter(const RewardData& reward);

private:
    void Bind(Binder& bind) override;
    void ShowIcon(const RewardData& reward);
    void ShowItem(const RewardData& reward);
    void ShowSkin(const RewardData& reward);

    Ref<Image> ImageIcon;
    Ref<Text> TextName, TextRate, TextCount;
    Ref<UIItemCard> ItemCard;
    Ref<UISkinCard> SkinCard;
    Ref<Node> GoHeroPass;
};
