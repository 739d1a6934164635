#include "modes/raid/tickets/UIRaidTicketFrame.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIRaidTicketFrame);

void UIRaidTicketFrame::Bind(Binder& bind) {
    bind.Field("TextPrice", TextPrice);
    bind.Field("TextDescription", TextDescription);
    bind.Field("GoBuyButton", GoBuyButton);
    bind.Field("GoDisableButton", GoDisableButton);
}

void UIRaidTicketFrame::SetPrice(int price) {
    TextPrice->SetText(std::to_string(price));
}

void UIRaidTicketFrame::SetDescription(std::string_view text) {
    TextDescription->SetText(text);
}

void UIRaidTicketFrame::SetBuyButtonActive(bool isActive) {
    GoBuyButton->SetActive(isActive);
    GoDisableButton->SetActive(!isActive);
}
