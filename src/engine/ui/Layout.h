// Components that place their node's active children. They work at the end of a frame in which something changed;
// while disabled they leave the children where they are.
#pragma once

#include "engine/scene/Component.h"

// XML: padding="l b r t", align="x y" (fractions, y up: where the block sits in the node),
// fit="true" (the node takes the block's length instead).
class Layout : public Component {
public:
    // Places the children now.
    void Rebuild();

    Insets padding;

protected:
    void Bind(Binder& bind) override;
    void OnEnable() override { Rebuild(); }

    virtual void Arrange(const std::vector<Node*>& items) = 0;
    // Fits the node along `axis` if asked to, and answers where a block of that size lies in it.
    Rect PlaceBlock(Vec2 size, int axis);
    static void PlaceItem(Node& item, Vec2 center);

    Vec2 alignment{0.5f};

private:
    void LateUpdate() override;

    bool fits = false;
    unsigned arrangedVersion = 0;
    Vec2 arrangedSize{};
};

// Children side by side at their own sizes; they keep their place on the other axis. XML: <Row> or <Column>, spacing.
class LineLayout : public Layout {
public:
    float spacing = 0;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

    void Bind(Binder& bind) override;
    void Arrange(const std::vector<Node*>& items) override;

private:
    int axis;
};

class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

// Equal cells in rows, from the top left. XML: cell="w h" (without it, children keep the first one's size), spacing,
// columns, and alignLastRow, which sets a short last row by the grid's own align across, as a shelf of offers is.
class Grid final : public Layout {
public:
    Vec2 cellSize{};
    Vec2 spacing{};
    int columns = 1;
    bool alignsLastRow = false;

protected:
    void Bind(Binder& bind) override;
    void Arrange(const std::vector<Node*>& items) override;
};
