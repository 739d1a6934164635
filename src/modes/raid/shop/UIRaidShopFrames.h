// The two frames of the raid shop: the raid-jewel offers above, and below the skin groups of the chosen hero class.
#pragma once

#include <memory>
#include <vector>

#include "data/state/raid/RaidShop.h"
#include "ui/screens/main/IFrameUI.h"

class UIRaidShopJewelCard;
class UIRaidShopSkinCard;
enum class eClassType;
struct ShopData;

// XML: raidCardList, as many cards as there may be offers; those without one hide.
class UIRaidShopJewelFrame final : public IFrameUI {
public:
    void SetData(std::vector<std::shared_ptr<ShopData>> offers);

    void OnStart() override {}
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnLeave() override {}

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIRaidShopJewelCard>> raidCardList;
    std::vector<std::shared_ptr<ShopData>> shopDataList;
};

// A costume and the two item skins of its element, side by side. XML: raidSkinCardList.
class UIRaidShopSkinProductFrame final : public Component {
public:
    void OnEnter(const RaidShop::SkinGroup& skins);

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIRaidShopSkinCard>> raidSkinCardList;
};

// XML: productFrameList, a frame for each group a class may have; those without one hide.
class UIRaidShopSkinFrame final : public IFrameUI {
public:
    void SetData(eClassType classType);

    void OnStart() override {}
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnLeave() override {}

private:
    void Bind(Binder& bind) override;

    std::vector<RaidShop::SkinGroup> groups;
    std::vector<Ref<UIRaidShopSkinProductFrame>> productFrameList;
};
