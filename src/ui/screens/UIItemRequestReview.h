// Asks whether the player enjoys the game, and then for a rating or for feedback. The answer sets when to ask again.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class Text;

class UIItemRequestReview final : public UIBasePopup {
public:
    enum class DisplayType { AskGamePlay = 0, RequestReview = 1, RequestFeedback = 2, LastGreeting = 3 };

    // Both go by the device's clock, not the game's. Without a store page and a feedback address nobody is asked.
    static bool IsRequestReviewPassible();
    static void SetDelayRequestReviewDay(int days);

    void OnEnter() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void SetDisplay(DisplayType page);
    void Btn_Select(int index);
    void Hide();

    Ref<Text> TextScript;
    Ref<Skeleton> Mascot;
    Ref<Node> Backlight, Tears;
    // The answers of each page.
    std::vector<Ref<Node>> SelectBoxes;
};
