// The buttons with which a draw's result is drawn again: with a held box, at the full price, or at the discount that
// follows a draw paid in jewels. XML: the buttons GoRedrawButtonNormal, GoRedrawButtonDiscount and GoRedrawButtonBonus,
// and the texts TextDrawPrice, TextRedrawPrice, TextDrawPriceNormal and TextRedrawBonus.
#pragma once

#include "engine/scene/Ref.h"

class Binder;
class Node;
class Text;
enum class eRewardType;

struct RedrawButtons {
    void Bind(Binder& bind);
    // None for a grade-4 box, nor before the item-draw tutorial is done. `isCostJewel` belongs to the popup, whose
    // pooled object keeps it from one draw to the next.
    void SetPrice(eRewardType rewardType, int price, int redrawPrice, bool& isCostJewel) const;

    Ref<Text> TextDrawPrice, TextRedrawPrice, TextDrawPriceNormal, TextRedrawBonus;
    Ref<Node> GoRedrawButtonNormal, GoRedrawButtonDiscount, GoRedrawButtonBonus;
};
