// A skin's own bonus, the pieces of its set and what two and three of them give.
#pragma once

#include "engine/scene/Component.h"

class Text;
class UIAbility;
class UIItemCard;
struct SkinData;

class UIBaseSkinInfoFrame : public Component {
public:
    // A skin outside any set leaves the frame as it was.
    virtual void OnEnter(const SkinData& skin);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<UIAbility> AbilityDefault;
    Ref<Text> TextSetHelmet, TextSetWeapon, TextSetConstume;
    Ref<Text> TextSetTitle2, TextSetEffect2, TextSetTitle3, TextSetEffect3;
};

// Also shows the item that the skin dresses.
class UISkinItemInfoFrame final : public UIBaseSkinInfoFrame {
public:
    void OnEnter(const SkinData& skin) override;

private:
    void Bind(Binder& bind) override;

    Ref<UIItemCard> ItemCard;
};
