// The shop tab: one scrolling list of frames (packages, daily deals, item boxes, gear, jewels and gold tickets), laid
// out by their heights, scrolled to the frame that a screen asked for, and with what lies off screen left undrawn.
#pragma once

#include <array>

#include "ui/screens/stage/UIBaseStageState.h"

class IFrameUI;
class ScrollView;

class UIStageStateShop final : public UIBaseStageState {
public:
    // The frames that other screens scroll to, by their place in the list.
    static constexpr int kTopFrame = -1;
    static constexpr int kGearFrame = 3;
    static constexpr int kJewelFrame = 4;
    static constexpr int kTimeTicketFrame = 5;

    UIStageStateShop() : UIBaseStageState(eGameState::Shop) {}

    void OnStart() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

    void SetLayoutTransform();
    void SetScrollPosition(int indexFrame);
    void OnScroll();

private:
    static constexpr int kFrameCount = 6;

    void Bind(Binder& bind) override;
    // The frames that are in the list, in order.
    template <class Action>
    void ForEachFrame(Action action) const;
    void EnterOnce();
    Routine EnterAfterTwoFrames();

    // In display order; a slot without a frame takes no place.
    std::array<Ref<IFrameUI>, kFrameCount> frameUIs;
    Ref<ScrollView> scrollRect;
    Ref<Node> layoutRectTransform;
    float ScreenHeight = 0;
    int spacing = 45;
    int margin = 100;
};
