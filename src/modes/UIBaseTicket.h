// The counter of a mode's entry tickets: held out of the most, and until the next refill a countdown, or "MAX" when
// full. A tap opens the mode's ticket shop. Each mode answers where its tickets are kept.
// XML: TextTicket, TextTicketTimer, ImageKey, GoAddButton, and a ButtonEx on the same node whose click is OnFrameClick.
#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class ButtonEx;
class Image;
class Text;

class UIBaseTicket : public Component {
public:
    // Redraws the count and restarts the countdown.
    virtual void OnEnter();
    // Stops the countdown; screens that show the counter call it when they leave.
    void OnLeave();
    void SetAddButtonActive(bool isActive);
    void OnFrameClick() { OpenTicketShop(); }

protected:
    void Bind(Binder& bind) override;

    virtual std::string TimerKey() const = 0;
    virtual int Ticket() const = 0;
    virtual int MaxTicket() const = 0;
    // Whether the mode's key bundle is still on offer; it picks the key's picture.
    virtual bool IsPurchasable() const = 0;
    virtual bool IsFull() const = 0;
    virtual std::string RemainText() const = 0;
    virtual TimeSpan RemainTime() const = 0;
    virtual void OpenTicketShop() = 0;

    void RenewKeyIcon();
    // For a mode whose key pictures differ from the usual pair.
    void SetKeySprite(std::string_view sprite);

private:
    // The refill comes with the day's reset, which runs on a timer of its own and may be a second behind this one:
    // run it first, so that the counter shows the refilled count and not yesterday's under a fresh countdown.
    Routine ShowRefill();

    Ref<Text> TextTicket, TextTicketTimer;
    Ref<Image> ImageKey;
    Ref<ButtonEx> ButtonThis;
    Ref<Node> GoAddButton;
};
