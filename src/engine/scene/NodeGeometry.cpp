// A node's pose and rectangle. World values are worked out only when someone asks for them.
#include "engine/scene/Node.h"

// Setters store local values and mark the branch stale and due for drawing; Refresh works out the
// world transform and size on the next read, pulling stale ancestors up to date first. Position
// and size setters go through the parent's size or transform, so a write may itself refresh the
// ancestors.
void Node::SetPosition(Vec2 world) {
    SetLocalPosition(parent ? parent->WorldToLocal(world) : world);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + anchoredPosition;
}

void Node::SetLocalPosition(Vec2 local) {
    SetAnchoredPosition(local - AnchorPoint());
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition, position) != position) Invalidate();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) Invalidate();
}

float Node::Rotation() const {
    return parent ? parent->Rotation() + rotation : rotation;
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

void Node::SetLocalScale(Vec2 newScale) {
    if (std::exchange(scale, newScale) != newScale) Invalidate();
}

void Node::ResetPose() {
    SetLocalPosition({});
    SetLocalRotation(0);
    SetLocalScale(1);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Invalidate();
}

void Node::SetPivot(Vec2 newPivot) {
    if (std::exchange(pivot, newPivot) != newPivot) Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) == delta) return;
    if (parent) ++parent->childrenVersion;
    Invalidate();
}

void Node::SetSize(Vec2 newSize) {
    // The anchors' share of the parent is taken off: width 150 under a 200 wide parent with
    // anchors 0 to 1 stores -50.
    SetSizeDelta(newSize - (parent ? parent->Size() : Vec2{}) * (anchorMax - anchorMin));
}

Insets Node::Margins() const {
    const Vec2 low = anchoredPosition - sizeDelta * pivot;
    const Vec2 high = low + sizeDelta;
    return {low.x, low.y, -high.x, -high.y};
}

void Node::SetMargins(Insets margins) {
    // Size goes first, as the position below reads the new sizeDelta: left 10 and right 30 give
    // width delta -40, then x = 10 - 40 * 0.5 = -10 with a centred pivot.
    SetSizeDelta({-margins.left - margins.right, -margins.bottom - margins.top});
    SetAnchoredPosition(Vec2{margins.left, margins.bottom} + sizeDelta * pivot);
}

Vec2 Node::AnchorPointIn(const Node& frame) const {
    return (anchorMin + (anchorMax - anchorMin) * pivot - frame.pivot) * frame.Size();
}

void Node::KeepWorldPose(const Affine& world) {
    const Affine local = parent->ToWorld().Inverse() * world;
    // A flip in y becomes a flip in x plus a half turn: scale (1, -1) is stored as (-1, 1) at 180
    // degrees.
    const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
    SetLocalScale({Length(local.x) * mirror, Length(local.y)});
    SetLocalRotation(AngleOf(local.x * mirror));
    SetLocalPosition(local.origin);
}

void Node::TakePoseOfChild(const Node& frame, Vec2 position) {
    // As SetLocalPosition leaves the anchored position there, and Refresh reads it back.
    const Vec2 anchor = AnchorPointIn(frame);
    // Taking the anchor off and adding it back can round differently from `position` itself, so
    // shortening this could change the result's last bits.
    const Vec2 anchored = position - anchor;
    KeepWorldPose(frame.ToWorld() * Affine::Of(anchor + anchored, 0, Vec2(1)));
}

void Node::Invalidate() {
    MarkDrawing(Reach::Branch);
    MarkStale();
}

void Node::MarkStale() {
    // A node already stale has its mark set, as have all below it.
    if (std::exchange(isStale, true)) return;
    if (poseMark) *poseMark = true;
    if (std::exchange(areChildrenStale, true)) return;
    for (const auto& child : children) child->MarkStale();
}

void Node::Refresh() const {
    const Affine local = Affine::Of(LocalPosition(), rotation, scale);
    toWorld = parent ? parent->ToWorld() * local : local;
    // The parent's size is read directly because ToWorld has just refreshed it.
    size = parent ? parent->size * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
    isStale = false;
    // Otherwise the parent's next MarkStale would stop before reaching this node, leaving its old
    // pose in use.
    if (parent) parent->areChildrenStale = false;
}
