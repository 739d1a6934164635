// One bundle of the raid's ticket shop: its price, what it gives, and its buy button or, past its daily limit, the
// spent one. XML: TextPrice, TextDescription, GoBuyButton, GoDisableButton.
#pragma once

#include "engine/scene/Component.h"

class Text;

class UIRaidTicketFrame final : public Component {
public:
    void SetPrice(int price);
    void SetDescription(std::string_view text);
    void SetBuyButtonActive(bool isActive);

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextPrice, TextDescription;
    Ref<Node> GoBuyButton, GoDisableButton;
};
