/*
 * Draws a ticket count and keeps a realtime countdown to the next refill. OnEnter starts the
 * timer, whose end runs ShowRefill, which calls OnEnter again, so the counter renews itself until
 * it is full or OnLeave stops the timer. The derived mode supplies the numbers and the timer's
 * key.
 */
#include "modes/UIBaseTicket.h"

#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "engine/base/Format.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "ui/framework/widgets/ButtonEx.h"

namespace {

constexpr std::string_view kKeyOnOffer = "ui_344";
constexpr std::string_view kKeyTaken = "ui_363";
constexpr std::string_view kFull = "MAX";

}  // namespace

void UIBaseTicket::Bind(Binder& bind) {
    bind.Field("TextTicket", TextTicket);
    bind.Field("TextTicketTimer", TextTicketTimer);
    bind.Field("ImageKey", ImageKey);
    bind.Self(ButtonThis);
    bind.Field("GoAddButton", GoAddButton);
    bind.Action("OnFrameClick", &UIBaseTicket::OnFrameClick);
}

void UIBaseTicket::OnEnter() {
    TextTicket->SetText(Format("{0}/{1}", Ticket(), MaxTicket()));
    RenewKeyIcon();

    const std::string key = TimerKey();
    TimerManager& timers = *TimerManager::Instance();
    // Stopped before the full check, so that a countdown left from an earlier call cannot write
    // over "MAX".
    timers.StopTimer(key);
    if (IsFull()) {
        TextTicketTimer->SetText(kFull);
        return;
    }

    const TimeSpan remain = RemainTime();
    const std::string caption = RemainText();
    timers.SetTimerRealtime(key, UtilTime::Now(), remain)
        ->AddEvent([this, remain, caption](double elapsed) {
            // Counts down from the span taken at the start: with 90 seconds remaining and 30
            // elapsed, it shows 00:01:00. The clamp keeps a last tick past the end from showing
            // negative time.
            const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0, remain.TotalSeconds() - elapsed));
            TextTicketTimer->SetText(Format("<size=30>{0}</size>\n{1:00}:{2:00}:{3:00}", caption, left.Hours(),
                                            left.Minutes(), left.Seconds()));
        })
        ->AddComplete([this] { Run(ShowRefill()); })
        ->OnBuild();
}

Routine UIBaseTicket::ShowRefill() {
    co_await Frames(2);
    if (GameManager::IsValid()) GameManager::Instance()->CheckRemainDay();
    // Goes through the whole of OnEnter, so a refill to the top ends in "MAX" and a partial one
    // starts a new countdown.
    OnEnter();
}

void UIBaseTicket::RenewKeyIcon() {
    ImageKey->SetSprite(IsPurchasable() ? kKeyOnOffer : kKeyTaken);
}

void UIBaseTicket::SetKeySprite(std::string_view sprite) {
    ImageKey->SetSprite(sprite);
}

void UIBaseTicket::OnLeave() {
    TimerManager::Instance()->StopTimer(TimerKey());
}

void UIBaseTicket::SetAddButtonActive(bool isActive) {
    ButtonThis->SetInteractable(isActive);
    GoAddButton->SetActive(isActive);
}
