/*
 * Elements become nodes in three passes over one builder. Create makes each node with its
 * geometry, switches and components and keeps one binder per node; Bind then lets the components
 * read their attributes, when the whole tree already stands; Wake comes last. An AssetError in the
 * first two passes takes the new nodes off the parent again before it reaches the caller.
 * Component names are looked up in a table that RegisterComponent fills.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/base/StringMap.h"
#include "engine/scene/Scene.h"

namespace {
StringMap<ComponentFactory>& Factories() {
    static StringMap<ComponentFactory> factories;
    return factories;
}

// Blank-separated words that each set one axis ("top left", "bottom fill-x"), or the four fractions.
void ReadAnchors(Binder& bind, Node& node) {
    std::string text;
    bind.Value("anchor", text);
    // Four words that do not parse as fractions fall through and are read as anchor words.
    if (Insets sides; SplitWords(text).size() == 4 && ParseValue(text, sides)) {
        return node.SetAnchors({sides.left, sides.bottom}, {sides.right, sides.top});
    }
    // Both axes start centred, and a later word overrides an earlier one on its axis. "top left"
    // gives min = max = (0, 1); "bottom fill-x" gives min (0, 0) and max (1, 0), stretched across.
    Vec2 min(0.5f);
    Vec2 max(0.5f);
    for (std::string_view word : SplitWords(text)) {
        if (word == "left" || word == "right") {
            min.x = max.x = word == "right" ? 1 : 0;
        } else if (word == "bottom" || word == "top") {
            min.y = max.y = word == "top" ? 1 : 0;
        } else if (word == "fill" || word == "fill-x" || word == "fill-y") {
            if (word != "fill-y") min.x = 0, max.x = 1;
            if (word != "fill-x") min.y = 0, max.y = 1;
        } else if (word != "center") {
            bind.Fail(fmt::format("'{}' is no anchor", word));
        }
    }
    node.SetAnchors(min, max);
}

template <class T>
T Read(Binder& bind, std::string_view name, T value) {
    bind.Value(name, value);
    return value;
}

void ReadGeometry(Binder& bind, Node& node) {
    ReadAnchors(bind, node);
    node.SetPivot(Read(bind, "pivot", node.Pivot()));
    node.SetMargins(Read(bind, "margin", Insets{}));
    // Taken after anchors, pivot and margins are set, so an absent x or y keeps the position these
    // led to.
    const Vec2 position = node.AnchoredPosition();
    node.SetAnchoredPosition({Read(bind, "x", position.x), Read(bind, "y", position.y)});
    // On a stretched axis the margins decide, whatever size a shared look came with.
    const Vec2 size{Read(bind, "width", 0.0f), Read(bind, "height", 0.0f)};
    // Picks per axis: where the anchors differ the present size delta stays, elsewhere width or
    // height counts. With "bottom fill-x" and height 40, only y becomes 40. Anchors and margins
    // must therefore be set first.
    node.SetSizeDelta(glm::mix(size, node.SizeDelta(), glm::notEqual(node.AnchorMin(), node.AnchorMax())));
    node.SetLocalScale(Read(bind, "scale", Vec2(1)));
    node.SetLocalRotation(Read(bind, "rotation", 0.0f));
}

void ReadSwitches(Binder& bind, Node& node) {
    node.SetActive(Read(bind, "active", true));
    node.SetAlpha(Read(bind, "alpha", 1.0f));
    node.SetDrawn(Read(bind, "drawn", true));
    node.SetClips(Read(bind, "clip", false));
    node.SetTouchTarget(Read(bind, "touch", false));
    node.SetInputEnabled(Read(bind, "input", true));
    node.SetLayer(Read(bind, "layer", std::string()));
    if (bind.Has("order")) node.SetSortingOrder(Read(bind, "order", 0));
}
}  // namespace

// Gives false for a name already taken, and the first factory stays.
bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    return Factories().emplace(name, factory).second;
}

Node* TreeBuilder::Build(const XmlElement& element, Node* parent) {
    return BuildAll({&element, 1}, parent).front();
}

std::vector<Node*> TreeBuilder::BuildAll(std::span<const XmlElement> elements, Node* parent, bool mayBeActive) {
    if (!parent) parent = Scene::Current().Root();
    const int oldCount = parent->ChildCount();
    TreeBuilder builder;
    try {
        // All siblings are created before any is bound, so that one may refer to a later one.
        for (const XmlElement& element : elements) builder.tops.push_back(builder.Create(element, *parent));
        builder.Bind();
    } catch (const AssetError&) {
        // New nodes are appended, so cutting the list back to its old length removes just those.
        parent->children.resize(oldCount);
        parent->MarkDrawing(Node::Reach::Node);
        throw;
    }
    // Settled before waking, since Wake refreshes the running state. Only the tops are switched
    // off; their descendants keep their own flags.
    for (Node* top : builder.tops) top->SetActive(mayBeActive && top->ActiveSelf());
    builder.Wake();
    return builder.tops;
}

Node* TreeBuilder::Create(const XmlElement& element, Node& parent) {
    Node& node = *parent.AddChild({});
    node.source = &element;
    Binder& bind = binders.emplace_back(element, node);
    ReadGeometry(bind, node);
    ReadSwitches(bind, node);

    const std::string classList = Read(bind, "class", std::string());
    std::vector<std::string_view> classes;
    // The tag's component comes first, then the class words without repeats: tag Image with class
    // "Button Image" gives Image, Button, and the default name Button.
    if (element.tag != "Node") classes.push_back(element.tag);
    for (std::string_view name : SplitWords(classList)) {
        if (std::ranges::count(classes, name) == 0) classes.push_back(name);
    }
    node.SetName(Read(bind, "name", std::string(classes.empty() ? "Node" : classes.back())));
    for (std::string_view name : classes) {
        const auto factory = Factories().find(name);
        if (factory == Factories().end()) element.Fail(fmt::format("'{}' is neither a component nor a template", name));
        node.Attach(factory->second());
    }
    for (const XmlElement& child : element.children) Create(child, node);
    return &node;
}

void TreeBuilder::Bind() {
    // With the tag Node, which adds no component, this is the first class word's.
    for (Binder& bind : binders) {
        // `enabled` belongs to the component that the tag names.
        if (!bind.node.components.empty()) bind.Value("enabled", bind.node.components.front()->enabled);
        for (const auto& component : bind.node.components) {
            bind.component = component.get();
            component->Bind(bind);
        }
    }
    for (Binder& bind : binders) bind.Finish();
}

void TreeBuilder::Wake() {
    std::vector<Component*> components;
    for (const Node* top : tops) top->CollectComponents(components);
    // All are woken before the first one's running state is refreshed. The list is complete by
    // then, so components attached during waking are not visited here.
    for (Component* component : components) Scene::Current().Wake(*component);
    for (Component* component : components) component->RefreshRunning();
}
