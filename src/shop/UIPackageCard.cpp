/*
 * Fills one card from a reward type and amount, and picks the marks that suit the type.
 */
#include "shop/UIPackageCard.h"

#include "data/state/reward/RewardData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UIPackageCard);

void UIPackageCard::SetProduct(eRewardType type, int rewardAmount) {
    productImage->SetSprite(ResourceManager::GetSprite(type));
    productText->SetText(LocalizeManager::Localize(type, rewardAmount));
    TxtRate->SetActive(productTextCount && type == eRewardType::VacationMedal);
    // A card without the count label stops here: its rate mark is already off, and its crown stays
    // as it was.
    if (!productTextCount) return;
    crownImage->SetActive(type == eRewardType::HeroPass);
    // The number is written for every type but shown only for this one.
    productTextCount->SetActive(type == eRewardType::SkipAdsDayPass);
    productTextCount->SetText(std::to_string(rewardAmount));
}

void UIPackageCard::Bind(Binder& bind) {
    bind.Field("ProductImage", productImage);
    bind.Field("ProductText", productText);
    bind.Optional("ProductTextCount", productTextCount);
    bind.Field("TxtRate", TxtRate);
    bind.Field("CrownImage", crownImage);
}
