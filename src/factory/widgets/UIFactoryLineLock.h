// The cover of a line that is not bought: the player level it needs, or its price and the purchase.
#pragma once

#include <memory>

#include "bignum/Infinite.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct FactoryLineData;

class UIFactoryLineLock final : public Component {
public:
    // Whether the line needs a higher player level.
    static bool IsLevelShort(const ::FactoryLineData& data);

    void OnEnter(std::shared_ptr<::FactoryLineData> data);

private:
    void Bind(Binder& bind) override;
    void OnFactoryLineBuyClick();

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    Ref<Node> GoHidePanel, GoBuyButton, GoBuyButtonHide, GoLock;
    Ref<Text> TextAddPrice, TextLockLevel, TextName, TextDesc;
    Ref<Image> ImageClass;
    // As last shown.
    Infinite Price;
};
