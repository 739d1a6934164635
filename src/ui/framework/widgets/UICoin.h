// A currency's icon with an amount. XML: descendants ImageCoin and TextCoin.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
enum class eCoinType;

class UICoin final : public Component {
public:
    void SetCoin(eCoinType coinType, std::string_view value);
    void SetCoin(std::string_view value);

    Ref<Image> ImageCoin;
    Ref<Text> TextCoin;

private:
    void Bind(Binder& bind) override;
};
