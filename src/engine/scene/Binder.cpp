/*
 * Turns the attributes of one XML element into values, node references and signal connections.
 * Take marks each attribute it hands out, and Finish reports the first one left unmarked. Event
 * calls are only queued while binding, because the actions they name may belong to components not
 * bound yet; Finish looks them up. The queue holds views into the element's text, so the element
 * must outlive the binder.
 */
#include "engine/scene/Binder.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"

namespace {
// The order matters: a whole number would also read as a float, and anything at all as text.
Argument ParseArgument(std::string_view text) {
    if (bool flag = false; ParseValue(text, flag)) return flag;
    if (int whole = 0; ParseValue(text, whole)) return whole;
    if (float number = 0; ParseValue(text, number)) return number;
    return std::string(text);
}
}  // namespace

void Binder::Action(std::string_view name, NamedAction action) {
    // A subclass binds after its base, and wins.
    std::erase_if(component->actions, [name](const auto& entry) { return entry.first == name; });
    component->actions.emplace_back(name, std::move(action));
}

bool Binder::Read(std::string_view text, Color& color) {
    const Color* named = Templates::Current().FindColor(text);
    if (named) color = *named;
    return named || ParseValue(text, color);
}

// An unknown name does not fail the load: the sprite becomes null, even if it had a default.
bool Binder::Read(std::string_view text, const Sprite*& sprite) {
    sprite = Sprites::Find(text);
    return true;
}

const std::string* Binder::Take(std::string_view name) {
    for (std::size_t i = 0; i < element.attributes.size(); ++i) {
        if (element.attributes[i].name != name) continue;
        isUsed[i] = true;
        return &element.attributes[i].value;
    }
    return nullptr;
}

// The nearest match wins: first below this node, then this node's own name, then the same for each
// ancestor in turn.
Node* Binder::Resolve(std::string_view path) const {
    if (path == ".") return &node;
    for (Node* scope = &node; scope; scope = scope->Parent()) {
        if (Node* found = scope->Find(path)) return found;
        if (scope->Name() == path) return scope;
    }
    Fail(fmt::format("there is no node '{}'", path));
}

Node* Binder::FindNode(std::string_view name, bool required) {
    // Only an optional field may be "none"; for a required one that is a path like any other. A
    // path may lead up through the ancestors, whereas the plain name is sought only below this
    // node.
    if (const std::string* path = Take(name)) return *path == "none" && !required ? nullptr : Resolve(*path);
    Node* found = node.Find(name);
    if (!found && required) Fail(fmt::format("'{}' needs a node named '{}' below it", node.Name(), name));
    return found;
}

std::vector<Node*> Binder::FindNodes(std::string_view name) {
    std::vector<Node*> nodes;
    if (const std::string* paths = Take(name); paths && *paths != ".") {
        for (std::string_view path : SplitWords(*paths)) nodes.push_back(Resolve(path));
    } else {
        // FindNode takes the attribute again, so "." makes this node the group and lists its own
        // children.
        const Node* group = FindNode(name, true);
        for (int i = 0; i < group->ChildCount(); ++i) nodes.push_back(group->Child(i));
    }
    return nodes;
}

void Binder::Connect(std::string_view name, const std::function<void(NamedAction)>& add) {
    if (const std::string* calls = Take(name)) {
        for (std::string_view call : SplitWords(*calls)) connections.push_back({call, add});
    }
}

// "Panel.Select(2)" gives the fixed argument 2, the scope Panel and the action Select. The
// parentheses are cut off first, so that the dot in "Select(0.5)" is not taken for the end of a
// path.
NamedAction Binder::ResolveCall(std::string_view call) const {
    std::optional<Argument> fixed;
    if (const std::size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
        fixed = ParseArgument(call.substr(open + 1, call.size() - open - 2));
        call = call.substr(0, open);
    }
    const Node* scope = &node;
    if (const std::size_t dot = call.rfind('.'); dot != call.npos) {
        scope = Resolve(call.substr(0, dot));
        call = call.substr(dot + 1);
    }
    // Even with a path, the search climbs on from the node it names.
    for (; scope; scope = scope->Parent()) {
        for (const auto& owner : scope->Components()) {
            const NamedAction* action = owner->FindAction(call);
            if (!action) continue;
            // The action pointer leads into the component's own list, so the Ref is tested first,
            // and no action may be added to that component once calls are resolved.
            return [action, fixed, owner = Ref(owner.get())](const Argument& argument) {
                if (owner) (*action)(fixed ? *fixed : argument);
            };
        }
    }
    Fail(fmt::format("no component at or above '{}' has the action '{}'", node.Name(), call));
}

void Binder::Finish() {
    for (const Connection& connection : connections) connection.add(ResolveCall(connection.call));
    for (std::size_t i = 0; i < isUsed.size(); ++i) {
        if (!isUsed[i]) Fail(fmt::format("nothing on '{}' reads '{}'", node.Name(), element.attributes[i].name));
    }
}

void Binder::FailType(const Node& found, std::string_view name) const {
    Fail(fmt::format("'{}' lacks the component that '{}' needs for {}", found.Name(), node.Name(), name));
}
