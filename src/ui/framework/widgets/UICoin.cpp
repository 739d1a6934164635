/*
 * Draws a currency sprite and an amount that arrives as finished text.
 */
#include "ui/framework/widgets/UICoin.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UICoin);

void UICoin::SetCoin(eCoinType coinType, std::string_view value) {
    ImageCoin->SetSprite(ResourceManager::GetSprite(coinType));
    SetCoin(value);
}

// Changes the amount alone, so the icon stays as the last call with a coin type left it.
void UICoin::SetCoin(std::string_view value) {
    TextCoin->SetText(value);
}

void UICoin::Bind(Binder& bind) {
    bind.Field("ImageCoin", ImageCoin);
    bind.Field("TextCoin", TextCoin);
}
