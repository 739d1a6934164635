// The base of components that draw. A node has at most one. Drawing must never change what the game does.
//
// The renderer keeps what a graphic drew and draws it again as it was, until the graphic's node is marked: a change to
// anything that Draw reads, but for the node's pose, must call Changed(); what changes by itself has no steady look.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class Painter;

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) {
        if (std::exchange(color, newColor) != newColor) Changed();
    }
    void SetAlpha(float alpha) {
        if (std::exchange(color.a, alpha) != alpha) Changed();
    }

    // What the graphic may cover; it is not drawn while this is off screen.
    virtual Rect WorldBounds() const { return GetNode()->WorldRect(); }
    // Whether any of it lies in the camera's view: false once it has left the screen, and while its node is off.
    bool IsVisible() const;
    virtual void Draw(Painter& painter) = 0;
    // It is drawn soon: what Draw reads is fetched ahead, so that the fetches of several graphics overlap.
    virtual void Expect() const {}
    // Whether Draw gives the same quads for as long as nothing marks the node.
    virtual bool HasSteadyLook() const { return true; }

protected:
    // What Draw reads has changed.
    void Changed() const { GetNode()->MarkDrawingChanged(); }
    // Reads `color`.
    void Bind(Binder& bind) override;

private:
    Color color;
};
