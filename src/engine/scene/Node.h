// An object in the scene: a place in the tree, an anchored rectangle with a pose, and the components that give it life.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Graphic;
struct XmlElement;

// Local values are in pixels of the reference screen, world values in world units: the root is scaled by 1 over this.
inline constexpr float kPixelsPerUnit = 112.5f;

// What a change of parent leaves as it is.
enum class Keep { LocalPose, WorldPose };

class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;

    // --- The tree. Later siblings draw over earlier ones. ---

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const { return children[index].get(); }
    Node* AddChild(std::string childName);
    // Becomes the last child of `newParent`; null means the scene's root. Nothing changes for the last child put under
    // its own parent keeping its local pose (a pooled node handed out where it is then placed).
    void SetParent(Node* newParent, Keep keep = Keep::LocalPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
    // True for the node itself too.
    bool IsInside(const Node* ancestor) const;
    // The shallowest descendant of that name; "A/B" is a B somewhere below an A.
    Node* Find(std::string_view path) const;

    // Builds the node again from the XML it came from: run-time changes are not copied.
    Node* Clone(Node* newParent) const;
    // Deactivates the node now and frees it at the end of the frame.
    void Destroy();
    // Lets a top-level node outlive its scene.
    void KeepAcrossScenes() { isKeptAcrossScenes = true; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // --- Components ---

    // Wakes the component at once. Its Bind is not called: there is no XML to read.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto* component = static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
        Wake(*component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // The searches below include this node, and inactive ones.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (int i = 0; !match && i < ChildCount(); ++i) match = children[i]->GetComponentInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (Component* component : AllComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Graphic* GetGraphic() const { return graphic; }

    // Calls the action of that name (see Binder::Action) on this node or else its nearest ancestor that has it.
    void Invoke(std::string_view action, const Argument& argument = {});

    // --- Pose ---

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 world);
    // The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    // The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    // The node's own axes in the world, of length 1.
    Vec2 Right() const { return DirectionOf(Rotation()); }
    Vec2 Up() const { return DirectionOf(Rotation() + 90); }

    // A negative scale mirrors.
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 newScale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec2(uniform)); }
    // Local position zero, no rotation, scale one.
    void ResetPose();
    // Takes, under its own parent, the world pose it would have as a child of `frame` at that local position,
    // unturned and unscaled: the very numbers that being put there and then moved back keeping the world pose gives,
    // without the two moves (an attack placed at its shooter's hand, beside the shooter).
    void TakePoseOfChild(const Node& frame, Vec2 position);

    const Affine& ToWorld() const {
        if (isStale) Refresh();
        return toWorld;
    }
    Vec2 LocalToWorld(Vec2 local) const { return ToWorld().Point(local); }
    Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

    // --- Rectangle. Anchors and pivot are fractions; with both anchors in one place the size delta is the size. ---

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const {
        if (isStale) Refresh();
        return size;
    }
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // How far each side lies inside the anchors.
    Insets Margins() const;
    void SetMargins(Insets margins);
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    // Changes whenever a child comes, goes, moves among its siblings, is switched or is resized.
    unsigned ChildrenVersion() const { return childrenVersion; }

    // --- Drawing and touch. All but IsTouchTarget apply to the whole subtree. ---

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) {
        if (std::exchange(alpha, newAlpha) != newAlpha) MarkDrawing(Reach::Branch);
    }
    // Higher orders draw later. A node without its own takes its parent's.
    std::optional<int> OwnSortingOrder() const { return sortingOrder; }
    int SortingOrder() const;
    void SetSortingOrder(std::optional<int> order) {
        if (std::exchange(sortingOrder, order) != order) MarkDrawing(Reach::Branch);
    }
    // An undrawn subtree keeps running, but is neither seen nor touched.
    bool IsDrawn() const { return isDrawn; }
    void SetDrawn(bool drawn);
    // Whether this node and every one above it are drawn: below one that is not, what only shows may wait.
    bool IsDrawnInHierarchy() const { return isDrawnInHierarchy; }
    // Whether drawing and touch are cut to this node's rectangle.
    bool Clips() const { return clips; }
    void SetClips(bool clip) {
        if (std::exchange(clips, clip) != clip) MarkDrawing(Reach::Branch);
    }
    // For a graphic whose bounds or switch changed: the renderer's kept draw list looks at this node again.
    void MarkDrawingChanged() { MarkDrawing(Reach::Node); }
    // Whether this node's rectangle catches the pointer, hiding what lies below from it.
    bool IsTouchTarget() const { return isTouchTarget; }
    void SetTouchTarget(bool target) { isTouchTarget = target; }
    // Off lets the pointer pass through the subtree.
    bool IsInputEnabled() const { return isInputEnabled; }
    void SetInputEnabled(bool enabled) { isInputEnabled = enabled; }

    // The collision layer of this node's colliders.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string_view newLayer) {
        if (layer == newLayer) return;
        layer = newLayer;
        ++layerChanges;
    }
    // Counts the changes of every node's layer, so that whoever keeps nodes by layer knows when to look again.
    static std::uint64_t LayerChanges() { return layerChanges; }

    // A mark set whenever the world pose may change, left by whoever keeps something worked out from that pose (the
    // collision world, one for each collider's node): it learns what moved without reading the node. It stays set
    // while the node is stale, so it is cleared only by one who then asks for the pose. Null for none.
    bool* PoseMark() const { return poseMark; }
    void SetPoseMark(bool* mark) { poseMark = mark; }

private:
    friend class FrameDrawList;
    friend class Scene;
    friend class TreeBuilder;

    // What a change to be drawn touches: the node alone, or everything below it too, as a pose or an alpha does.
    enum class Reach { Node, Branch };
    // The gathered range of a node that FrameDrawList has not gathered in its last frame.
    static constexpr int kNotGathered = -1;

    Component* Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    // Of the whole subtree, parents first.
    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& list) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void SpreadDrawn();

    Vec2 AnchorPoint() const { return parent ? AnchorPointIn(*parent) : Vec2{}; }
    // Where the anchors put the pivot as a child of `frame`.
    Vec2 AnchorPointIn(const Node& frame) const;
    // Any shear is lost; a mirror is carried by x.
    void KeepWorldPose(const Affine& world);
    // The pose changed: the node's and its descendants' world values are worked out again, and drawn anew.
    void Invalidate();
    void MarkStale();
    void Refresh() const;
    // Marks the way up to the root, so that the kept draw list finds the change; a marked node's ancestors are all
    // marked.
    void MarkDrawing(Reach reach);

    // What a walk over the tree reads comes first, to share a cache line.
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isDrawn = true;
    bool clips = false;
    bool isTouchTarget = false;
    bool isInputEnabled = true;
    mutable bool isStale = true;  // If a node is stale, so are all its descendants.
    bool isDrawnInHierarchy = true;
    // Since FrameDrawList last gathered the node: whether it or something below it changed, and whether all below it
    // must be gathered anew.
    bool isDrawingChanged = true;
    bool isBranchDrawingChanged = true;
    // Whether every child is still stale since this node last marked them, so that marking it again need not visit
    // them; a child that refreshes, or joins, clears it.
    mutable bool areChildrenStale = false;
    // Where FrameDrawList last put this branch's entries, from where its parent's begin, and how many there were.
    // Beside the flags, so that a walk which passes over a hidden or unchanged child reads a single line of it.
    int gatheredBegin = 0;
    int gatheredCount = kNotGathered;
    float alpha = 1;
    std::optional<int> sortingOrder;
    Graphic* graphic = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    // Beside the children, which a mark of the pose reads as well.
    bool* poseMark = nullptr;

    Node* parent = nullptr;
    mutable Affine toWorld;
    mutable Vec2 size{};
    Vec2 anchoredPosition{};
    Vec2 scale{1};
    float rotation = 0;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{};
    unsigned childrenVersion = 0;

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string layer;
    const XmlElement* source = nullptr;
    bool isKeptAcrossScenes = false;
    bool isDoomed = false;
    static inline std::uint64_t layerChanges = 0;
};
