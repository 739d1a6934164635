// The flights of weapon and helmet coins in the reveals.
#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

class Image;
class Luminescence;
class Text;
class UICoin;
class UIItemCard;
class UIParticleItemSprite;

// Gives a spawned coin its swing, size and pace, and sends it off.
void LaunchItemCoin(UIParticleItemSprite* coin, float startScale, std::function<void()> onArrival);

// A card that brought nothing better melts into coins, which fly to their counter.
struct CardMelt {
    // The card shrinks away and the coin pops up in its place.
    Routine Melt(float punch, std::function<void()> onMelted = {}) const;
    // The coin is used up as its worth flies off; each arrival reports its share.
    Routine Pay(Ref<UICoin> counter, int maxEvenCoins, std::function<void(int share)> onArrival) const;
    void Reset(float coinScale) const;

    Ref<UIItemCard> ItemCard;
    Ref<Image> ImageCoin;
    Ref<Text> TextCoin;
    // Optional: the card and the coin shine as one becomes the other.
    Ref<Luminescence> cardGlow, coinGlow;
};
