#include "modes/raid/shop/UIRaidShopFrames.h"

#include "data/state/shop/ShopData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "modes/raid/shop/UIRaidShopJewelCard.h"
#include "modes/raid/shop/UIRaidShopSkinCard.h"

REGISTER_COMPONENT(UIRaidShopJewelFrame);
REGISTER_COMPONENT(UIRaidShopSkinProductFrame);
REGISTER_COMPONENT(UIRaidShopSkinFrame);

void UIRaidShopJewelFrame::Bind(Binder& bind) {
    bind.Field("raidCardList", raidCardList);
}

void UIRaidShopJewelFrame::SetData(std::vector<std::shared_ptr<ShopData>> offers) {
    shopDataList = std::move(offers);
}

void UIRaidShopJewelFrame::OnRenewal() {
    for (size_t i = 0; i < raidCardList.size(); ++i) {
        UIRaidShopJewelCard& card = *raidCardList[i];
        card.SetActive(i < shopDataList.size());
        if (i >= shopDataList.size()) continue;
        card.SetData(shopDataList[i]);
        card.OnEnter();
    }
}

void UIRaidShopSkinProductFrame::Bind(Binder& bind) {
    bind.Field("raidSkinCardList", raidSkinCardList);
}

void UIRaidShopSkinProductFrame::OnEnter(const RaidShop::SkinGroup& skins) {
    for (size_t k = 0; k < raidSkinCardList.size() && k < skins.size(); ++k) {
        UIRaidShopSkinCard& card = *raidSkinCardList[k];
        card.SetActive(skins[k] != nullptr);
        if (!skins[k]) continue;
        card.SetData(skins[k]);
        card.OnEnter();
    }
}

void UIRaidShopSkinFrame::Bind(Binder& bind) {
    bind.Field("productFrameList", productFrameList);
}

void UIRaidShopSkinFrame::SetData(eClassType classType) {
    groups = RaidShop::SkinGroups(classType);
}

void UIRaidShopSkinFrame::OnRenewal() {
    for (size_t g = 0; g < productFrameList.size(); ++g) {
        productFrameList[g]->SetActive(g < groups.size());
        if (g < groups.size()) productFrameList[g]->OnEnter(groups[g]);
    }
}
