// The reel that picks which item gets a stone. The player takes its choice (the ok action), or spins again without
// that item: for nothing the first time, and then for ever more jewels.
#pragma once

#include <memory>

#include "data/state/IGameData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Text;
class UIItemCardSlotController;
struct ItemData;

class UIItemGachaPopup final : public UIBasePopup {
public:
    UIItemGachaPopup* SetListData(RecordList<ItemData> items);
    UIItemGachaPopup* SetTitle(std::string_view experience);
    // What the player has paid for this draw. A draw that is cut short spends no stone, and gives its jewels back.
    UIItemGachaPopup* SetJewelsPaid(int jewels);
    int RetryCount() const { return retryCount; }

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

    // Where the reel last stopped.
    std::shared_ptr<ItemData> SelectItemData;

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnApplicationQuit() override;

    int Price() const;
    Routine CorSpin();
    void ScrollerSnapped(int index);
    void ShowRetryPopup();
    void Refund();

    void OnSkip();
    void OnRetryClick();
    void OnNoRetryClick();

    RecordList<ItemData> ItemDataList;
    int retryCount = 0;
    int jewelsPaid = 0;

    Ref<Text> upgradeEXPLabelUI, TextConsumPrice;
    Ref<Node> RetryPanel, ButtonConsum, ButtonSkip;
    Ref<UIItemCardSlotController> SlotScroller;
    Ref<Animator> AnimatorFocusEffect;
};
