// How a component declares what its XML element gives it: values, references to nodes, actions and signals.
// Anything missing, mistyped or left over is a load error with file and line. See docs/templates.md.
#pragma once

#include <initializer_list>

#include "engine/base/Callback.h"
#include "engine/base/Xml.h"
#include "engine/scene/Node.h"

struct Sprite;

class Binder final {
public:
    Binder(const XmlElement& element, Node& node) : element(element), node(node), isUsed(element.attributes.size()) {}

    // --- Values: attributes. An absent one leaves the value as it is. ---

    bool Has(std::string_view name) const { return element.Find(name) != nullptr; }

    // Numbers, bools, texts, Vec2, Insets, colours, sprites, enumerations (as numbers) and blank-separated lists.
    template <class T>
    void Value(std::string_view name, T& value) {
        const std::string* text = Take(name);
        if (text && !Read(*text, value)) element.FailValue(name);
    }

    template <class T>
    void Choice(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string* text = Take(name);
        if (!text) return;
        const auto found = std::ranges::find(choices, *text, &std::pair<std::string_view, T>::first);
        if (found == choices.end()) element.FailValue(name);
        value = found->second;
    }

    // --- Fields: a node, or a component on it. ---

    // The descendant called `name`, unless an attribute `name` gives another path ("." is this node).
    template <class T>
    void Field(std::string_view name, Ref<T>& field) {
        field = As<T>(FindNode(name, true), name);
    }

    // The children of the descendant called `name` that are a T, or the paths listed in an attribute `name`.
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& list) {
        for (Node* item : FindNodes(name)) {
            if (T* match = Has(name) ? As<T>(item, name) : Cast<T>(item)) list.emplace_back(match);
        }
    }

    // As Field, but a template may do without it.
    template <class T>
    void Optional(std::string_view name, Ref<T>& field) {
        field = As<T>(FindNode(name, false), name);
    }

    template <class T>
    void Optional(std::string_view name, std::vector<Ref<T>>& list) {
        if (Has(name) || node.Find(name)) Field(name, list);
    }

    // Another component of this same node.
    template <class T>
    void Self(Ref<T>& field) {
        field = As<T>(&node, "a companion component");
    }

    // --- Actions: what buttons and animation events below this node may call by name. ---

    template <class Owner, class Result>
    void Action(std::string_view name, Result (Owner::*method)()) {
        Action(name, [owner = static_cast<Owner*>(component), method](const Argument&) { (owner->*method)(); });
    }

    // The parameter is a bool, int, enumeration, float, string or PointerEvent.
    template <class Owner, class Result, class Parameter>
    void Action(std::string_view name, Result (Owner::*method)(Parameter)) {
        Action(name, [owner = static_cast<Owner*>(component), method](const Argument& argument) {
            (owner->*method)(Convert<std::remove_cvref_t<Parameter>>(argument));
        });
    }

    void Action(std::string_view name, NamedAction action);

    // Connects a signal to the actions that the attribute lists: click="OnOkClick", click="Select(2) Other.Close".
    template <class... Args>
    void Event(std::string_view name, Signal<Args...>& signal) {
        Connect(name,
                [&signal](NamedAction action) { signal.Add([action](Args... args) { action(Argument{args...}); }); });
    }

    [[noreturn]] void Fail(std::string_view problem) const { element.Fail(problem); }

private:
    friend class TreeBuilder;

    struct Connection {
        std::string_view call;
        std::function<void(NamedAction)> add;
    };

    template <class T>
    static T* Cast(Node* found) {
        if constexpr (std::same_as<T, Node>) {
            return found;
        } else {
            return found->GetComponent<T>();
        }
    }

    template <class T>
    T* As(Node* found, std::string_view name) const {
        if (!found) return nullptr;
        T* match = Cast<T>(found);
        if (!match) FailType(*found, name);
        return match;
    }

    template <class T>
    static T Convert(const Argument& argument) {
        return std::visit(
            []<class Given>(const Given& given) {
                constexpr bool kBothNumbers = std::is_arithmetic_v<Given> && std::is_scalar_v<T>;
                if constexpr (std::same_as<Given, T> || kBothNumbers) return static_cast<T>(given);
                return T{};
            },
            argument);
    }

    template <class T>
    static bool Read(std::string_view text, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            if (!ParseValue(text, number)) return false;
            value = static_cast<T>(number);
            return true;
        } else {
            return ParseValue(text, value);
        }
    }

    template <class T>
    static bool Read(std::string_view text, std::vector<T>& list) {
        list.clear();
        return std::ranges::all_of(SplitWords(text), [&](auto word) { return Read(word, list.emplace_back()); });
    }

    static bool Read(std::string_view text, Color& color);
    static bool Read(std::string_view text, const Sprite*& sprite);

    const std::string* Take(std::string_view name);
    Node* Resolve(std::string_view path) const;
    Node* FindNode(std::string_view name, bool required);
    std::vector<Node*> FindNodes(std::string_view name);
    void Connect(std::string_view name, const std::function<void(NamedAction)>& add);
    NamedAction ResolveCall(std::string_view call) const;
    // Makes the connections and checks that every attribute was read; call when the whole tree is bound.
    void Finish();
    [[noreturn]] void FailType(const Node& found, std::string_view name) const;

    const XmlElement& element;
    Node& node;
    Component* component = nullptr;
    std::vector<bool> isUsed;
    std::vector<Connection> connections;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);

// Lets XML name the class. Put it in the class's .cpp file.
#define REGISTER_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool kIsRegistered##Class = \
        RegisterComponent(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
