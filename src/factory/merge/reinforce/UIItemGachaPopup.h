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
    // The price of the draw's bonus. Like those of the retries it leaves the save together with the stone, when the
    // choice is taken, so a draw that is cut short in any way costs nothing.
    UIItemGachaPopup* SetJewelsOwed(int jewels);
    int RetryCount() const { return retryCount; }

    void Initialize() override;
    void OnEnter() override;
    void OnActivation() override;
    void OnRenewal() override;

    // Where the reel last stopped.
    std::shared_ptr<ItemData> SelectItemData;

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    int JewelsLeft() const;

    int Price() const;
    Routine CorSpin();
    void ScrollerSnapped(int index);
    void ShowRetryPopup();

    void OnSkip();
    void OnRetryClick();
    void OnNoRetryClick();

    RecordList<ItemData> ItemDataList;
    int retryCount = 0;
    int jewelsOwed = 0;

    Ref<Text> upgradeEXPLabelUI, TextConsumPrice, TextJewels;
    Ref<Node> RetryPanel, ButtonConsum, ButtonSkip;
    Ref<UIItemCardSlotController> SlotScroller;
    Ref<Animator> AnimatorFocusEffect;
};
