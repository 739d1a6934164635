// The base of components that draw. A node has at most one. Drawing must never change what the game does.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class Painter;

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // What the graphic may cover; it is not drawn while this is off screen.
    virtual Rect WorldBounds() const { return GetNode()->WorldRect(); }
    // Whether any of it lies in the camera's view: false once it has left the screen, and while its node is off.
    bool IsVisible() const;
    virtual void Draw(Painter& painter) = 0;

protected:
    // Reads `color`.
    void Bind(Binder& bind) override;

private:
    Color color;
};
