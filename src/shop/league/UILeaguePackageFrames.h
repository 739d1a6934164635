// The two faces of a league offer in its popup: the coins it gives, or the item card at the offered grade.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
class UIItemCard;
struct ItemData;
struct LeaguePackageData;
struct RewardData;

// XML: TxtTitle, ImgIcon, TxtCount.
class UILeaguePackageCoinFrame final : public Component {
public:
    void OnEnter(const LeaguePackageData& offer, const RewardData& reward);

private:
    void Bind(Binder& bind) override;

    Ref<Text> TxtTitle, TxtCount;
    Ref<Image> ImgIcon;
};

// XML: itemCard (a UIItemCard), TxtName, TxtGrade.
class UILeaguePackageCardFrame final : public Component {
public:
    void OnEnter(const LeaguePackageData& offer);

    // The item as the offer would make it, for the card only.
    std::shared_ptr<::ItemData> ItemData;

private:
    void Bind(Binder& bind) override;

    Ref<UIItemCard> itemCard;
    Ref<Text> TxtName, TxtGrade;
};
