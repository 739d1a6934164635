// A bubble that opens where the player has just touched, and closes at the next touch anywhere.
#pragma once

#include "engine/scene/Component.h"

class EventMessage;
class Text;

// Its node covers the screen. XML: a child Content, the bubble, anchored at the bottom left.
class UIBasePopover : public Component {
public:
    static constexpr float Padding = 20;

    void Init();
    void Build();
    void OnEvent(const EventMessage& message);
    void Close();
    void CloseForce();

    // The pivot at which a bubble of that size, hung from `point`, stays inside an area.
    static Vec2 PivotWithin(Vec2 area, Vec2 bubble, Vec2 point);

protected:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    virtual Vec2 GetSize() const = 0;

private:
    Routine Show();

    Ref<Node> Content;
};

class UIPopoverText final : public UIBasePopover {
public:
    UIPopoverText* SetText(std::string_view richText);

private:
    void Bind(Binder& bind) override;
    Vec2 GetSize() const override;

    Ref<Text> text;
};
