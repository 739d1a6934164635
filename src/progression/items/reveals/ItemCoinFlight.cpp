/*
 * Turns an item card into a coin and sends that coin's worth to a counter as a stream of small
 * coins. Melt and Pay are run one after the other: Melt swaps the card for the coin image, and Pay
 * shrinks that image while launching one flying coin per share. Both read the item from the card,
 * so it must stay set until Pay has started. Reset makes the coin image ready for another run.
 */
#include "progression/items/reveals/ItemCoinFlight.h"

#include "TableKeys/Sound.h"
#include "data/state/item/ItemData.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/SoundManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/reveals/Shares.h"
#include "ui/framework/SortingOrder.h"
#include "ui/framework/effects/Luminescence.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/widgets/UICoin.h"

namespace {
constexpr float kCoinSize = 125;
constexpr float kSmallCoinScale = 0.5f;
constexpr float kSlowest = 1.87f;
constexpr float kFastest = 2.3f;
// The pause before a card melts, its shrinking and the coin's pop each take this long.
constexpr float kBeatSeconds = 0.5f;
constexpr float kMeltedScale = 0.1f;
constexpr float kCoinInterval = 0.2f;
}  // namespace

void LaunchItemCoin(UIParticleItemSprite* coin, float startScale, std::function<void()> onArrival) {
    coin->SetBezier(true, eBezierDirection::InverseTarget, 1)
        ->SetStartRandomViewPortSize(Vec2(0.3f))
        ->SetSpeed(Random::Range(kSlowest, kFastest))
        ->SetStartSpriteSize(Vec2(kCoinSize))
        ->SetSortingOrder(SortingOrder::kIconsOverPopups)
        ->SetStartScale(startScale)
        ->SetLastScale(kSmallCoinScale)
        ->SetEndEvent(std::move(onArrival))
        ->OnBuild();
}

// Takes three beats, 1.5 s in all. The routine uses this CardMelt after each wait, so the struct
// must outlive it.
Routine CardMelt::Melt(float punch, std::function<void()> onMelted) const {
    co_await Seconds(kBeatSeconds);
    Tweens::Scale(ItemCard->GetNode(), kMeltedScale, kBeatSeconds).SetEase(Ease::InCubic);
    if (cardGlow) cardGlow->PlayEffect(kBeatSeconds, Luminescence::PlayType::play);
    co_await Seconds(kBeatSeconds);

    const ItemData& item = *ItemCard->ItemData;
    const eCoinType coinType = ItemDataExtensions::GetCoinType(item);
    ItemCard->SetActive(false);
    TextCoin->SetActive(true);
    TextCoin->SetText(
        Format("{0}\nx{1}", LocalizeManager::LocalizeCoin(coinType), ItemDataExtensions::GetGradeValue(item)));
    ImageCoin->SetActive(true);
    ImageCoin->SetSprite(ResourceManager::GetSprite(coinType));
    ImageCoin->GetNode()->SetPosition(ItemCard->GetNode()->Position());
    Tweens::PunchScale(ImageCoin->GetNode(), Vec2(punch), kBeatSeconds);
    if (coinGlow) coinGlow->PlayEffect(kBeatSeconds, Luminescence::PlayType::reverse);
    if (onMelted) onMelted();
    co_await Seconds(kBeatSeconds);
}

Routine CardMelt::Pay(Ref<UICoin> counter, int maxEvenCoins, std::function<void(int share)> onArrival) const {
    // With a worth of 25 and at most 10 even coins, ten coins carry 2 each and an eleventh carries
    // 5.
    const auto shares = SplitIntoShares(ItemDataExtensions::GetGradeValue(*ItemCard->ItemData), maxEvenCoins);
    // Read once, after Melt has waited out the punch, so that each step below is a fraction of the
    // resting size.
    const Vec2 fullScale = ImageCoin->GetNode()->LocalScale();
    for (std::size_t i = 0; i < shares.size(); ++i) {
        auto* coin = UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), ImageCoin->GetSprite(),
                                                               counter->ImageCoin->GetNode()->Position(),
                                                               ImageCoin->GetNode()->Position(), false);
        // The callback and the share are captured by value, since a coin may land after this
        // routine has ended.
        LaunchItemCoin(coin, kSmallCoinScale, [onArrival, share = static_cast<int>(shares[i])] {
            onArrival(share);
            SoundManager::OnPlay(TableKeys::Sound_SFXShop3);
        });
        // With four shares the image shrinks to 0.75, 0.5, 0.25 and then 0 of its full size.
        const float left = 1 - static_cast<float>(i + 1) / static_cast<float>(shares.size());
        Tweens::Scale(ImageCoin->GetNode(), fullScale * left, kCoinInterval).SetEase(Ease::InOutBack);
        co_await Seconds(kCoinInterval);
    }
}

// Pay leaves the coin at scale 0, hence the new scale. The card, shrunk and hidden by Melt, is not
// restored here; the caller does that.
void CardMelt::Reset(float coinScale) const {
    Tweens::Kill(ImageCoin->GetNode());
    ImageCoin->GetNode()->SetLocalScale(coinScale);
    ImageCoin->SetActive(false);
    TextCoin->SetActive(false);
}
