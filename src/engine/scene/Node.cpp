// The tree, activity and components of a node; its geometry is in NodeGeometry.cpp.
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/base/Diagnostics.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

namespace {
// The components that the switches under way reach, the innermost switch's at the end: a hook may switch another
// branch, whose components follow and are gone again before the outer switch reads on. Kept from one switch to the
// next, where each switch made and freed a list of its own (over a hundred thousand in ten minutes of play).
std::vector<Component*>& SwitchedComponents() {
    static std::vector<Component*> switched;
    return switched;
}
}  // namespace

Node::~Node() = default;

std::string Node::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

Node* Node::AddChild(std::string childName) {
    Node* child = children.emplace_back(std::make_unique<Node>(std::move(childName))).get();
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    child->isDrawnInHierarchy = isDrawnInHierarchy;
    ++childrenVersion;
    MarkDrawing(Reach::Node);
    return child;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (!newParent) newParent = Scene::Current().Root();
    if (newParent == parent && keep == Keep::LocalPose && parent->children.back().get() == this) return;
    // A node without children holds no other.
    if (newParent == this || (!children.empty() && newParent->IsInside(this)))
        throw std::logic_error("a node cannot be put inside itself: " + Path());

    const Affine world = keep == Keep::WorldPose ? ToWorld() : Affine{};
    std::unique_ptr<Node> self = Detach();
    parent = newParent;
    parent->children.push_back(std::move(self));
    parent->areChildrenStale = false;
    ++parent->childrenVersion;
    // The node may have been marked under its old parent, which would stop the mark of its pose short of the new one.
    parent->MarkDrawing(Reach::Node);
    Invalidate();

    if (keep == Keep::WorldPose) KeepWorldPose(world);
    RefreshActivity();
    SpreadDrawn();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->isDoomed) continue;
            if (child->name == first) {
                if (Node* match = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return match;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node* Node::Clone(Node* newParent) const {
    if (!source) throw std::logic_error("only a node built from XML can be cloned: " + Path());
    return TreeBuilder::Build(*source, newParent);
}

void Node::Destroy() {
    if (std::exchange(isDoomed, true)) return;
    Scene::Current().Doom(*this);
    SetActive(false);
}

void Node::SetActive(bool active) {
    active = active && !isDoomed;
    if (std::exchange(activeSelf, active) == active) return;
    if (parent) ++parent->childrenVersion;
    MarkDrawing(Reach::Branch);
    RefreshActivity();
}

void Node::Invoke(std::string_view action, const Argument& argument) {
    for (const Node* node = this; node; node = node->parent) {
        for (const auto& component : node->components) {
            if (const NamedAction* found = component->FindAction(action)) return (*found)(argument);
        }
    }
    Diagnostics::ReportMissing("action", std::string(action) + " of " + Path());
}

void Node::MarkDrawing(Reach reach) {
    if (reach == Reach::Branch) isBranchDrawingChanged = true;
    for (Node* node = this; node && !node->isDrawingChanged; node = node->parent) node->isDrawingChanged = true;
}

int Node::SortingOrder() const {
    return sortingOrder ? *sortingOrder : parent ? parent->SortingOrder() : 0;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    if (!graphic) {
        graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic) MarkDrawing(Reach::Node);
    }
    return components.emplace_back(std::move(component)).get();
}

void Node::Wake(Component& component) {
    Scene::Current().Wake(component);
    component.RefreshRunning();
}

std::vector<Component*> Node::AllComponents() const {
    std::vector<Component*> list;
    CollectComponents(list);
    return list;
}

void Node::CollectComponents(std::vector<Component*>& list) const {
    for (const auto& component : components) list.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(list);
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent->children;
    // Most often the node moved is the one that joined last: a pooled shot carried on from where it was handed out.
    const auto place = siblings.back().get() == this ? siblings.end() - 1 : siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    ++parent->childrenVersion;
    parent->MarkDrawing(Reach::Node);
    return self;
}

// All flags are settled before any hook runs, so a hook may switch or move whatever it likes. Nothing is freed
// before the end of the frame, which keeps the plain pointers good.
void Node::RefreshActivity() {
    std::vector<Component*>& affected = SwitchedComponents();
    const std::size_t begin = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();
    const struct Done {
        std::vector<Component*>& list;
        std::size_t size;
        ~Done() { list.resize(size); }
    } done{affected, begin};
    // By place: a hook's own switch may move the list.
    for (std::size_t i = begin; i < end; ++i) affected[i]->RefreshRunning();
}

void Node::SetDrawn(bool drawn) {
    if (std::exchange(isDrawn, drawn) == drawn) return;
    MarkDrawing(Reach::Branch);
    SpreadDrawn();
}

void Node::SpreadDrawn() {
    const bool drawn = isDrawn && (!parent || parent->isDrawnInHierarchy);
    if (std::exchange(isDrawnInHierarchy, drawn) == drawn) return;
    for (const auto& child : children) child->SpreadDrawn();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}
