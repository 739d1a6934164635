// What the item reveals share: a card in the spotlight, rows of figures, and a wallet that takes the card at the end.
// A reveal is only a show. The player's state has changed before it starts, so quitting half-way loses nothing.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Luminescence;
class UIItemCard;
class UIItemInfoItem;
class UIItemWallet;
enum class eAbilityType;
struct ItemData;

// XML: cardStartY and cardEndY; the actions OnSkip and PlayTouchClose.
class UIItemRevealPopup : public UIBasePopup {
public:
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

    // Locks the popup and sets the stage with this item on the card.
    void Present(std::shared_ptr<ItemData> item);
    // Counts the item's main stat, its second one if asked, and its factory power from one state to the other.
    Routine CountStats(std::shared_ptr<const ItemData> before, std::shared_ptr<const ItemData> after, bool withSecond);
    Routine AwaitRow(const UIItemInfoItem* row, bool isSkippable);
    // After a pause, shows the hint and waits for a touch.
    Routine AwaitTouch();
    Routine DropIntoWallet();
    void HideRows();
    void UnlockAndClose();

    Ref<UIItemCard> ItemCard;
    Ref<Luminescence> luminescence;
    std::vector<Ref<UIItemInfoItem>> itemInfos;
    // Bursts when it is switched on.
    Ref<Node> GoFanfare;

private:
    void OnSkip();
    void PlayTouchClose() { wasTouched = true; }

    Ref<UIItemWallet> wallet;
    Ref<Node> skipButton, touchHint;
    float cardStartY = 0;
    float cardEndY = 0;
    Vec2 cardScale{1};
    bool isSkip = false;
    bool wasTouched = false;
};
