/*
 * Turns XML definitions into plain element trees, which TreeBuilder makes into nodes. The
 * constructor sorts the template files into colors, styles and definitions. Expanding an element
 * merges its styles, expands its children and, if its tag names a definition, puts that
 * definition's body in its place, with parameters, overrides and slot content filled in. The names
 * being expanded are kept on a stack, so that a body cannot expand into itself. Templates and
 * scenes are expanded on first use and then kept.
 */
#include "engine/scene/Templates.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/Device.h"
#include "engine/scene/TreeBuilder.h"

namespace {
using Parameters = std::vector<XmlAttribute>;

// Replaces each "$name" in the text.
std::string Substitute(std::string_view text, const Parameters& parameters, const XmlElement& where) {
    std::string result;
    for (std::size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        // A name is the run of letters and digits after the dollar: with size at 4, "$size-wide"
        // becomes "4-wide". Values are appended without being searched, so a dollar inside one
        // stays as it is.
        const auto end = std::find_if_not(text.begin() + dollar + 1, text.end(),
                                          [](unsigned char letter) { return std::isalnum(letter); });
        const std::string_view name(text.begin() + dollar + 1, end);
        const auto parameter = std::ranges::find(parameters, name, &XmlAttribute::name);
        if (parameter == parameters.end()) where.Fail(fmt::format("there is no parameter '{}'", name));
        result.append(text.substr(0, dollar)).append(parameter->value);
        text = {end, text.end()};
    }
    return result.append(text);
}

// An attribute that comes out empty is dropped, and so is an element whose `if` comes out empty or false.
void Substitute(XmlElement& element, const Parameters& parameters) {
    for (XmlAttribute& attribute : element.attributes) {
        if (attribute.value.find('$') == std::string::npos) continue;
        attribute.value = Substitute(attribute.value, parameters, element);
        // A cleared name marks the attribute for removal below. An empty `if` has to stay, because
        // the parent still reads it to drop the element.
        if (attribute.value.empty() && attribute.name != "if") attribute.name.clear();
    }
    std::erase_if(element.attributes, [](const XmlAttribute& attribute) { return attribute.name.empty(); });
    for (XmlElement& child : element.children) Substitute(child, parameters);
    std::erase_if(element.children, [](const XmlElement& child) {
        const std::string* condition = child.Find("if");
        return condition && (condition->empty() || *condition == "false");
    });
    for (XmlElement& child : element.children) child.Take("if");
}

// Puts the content in place of the first Slot, looking among the direct children before going
// deeper. The search ends there, as the content has been moved out by then. False means that there
// is no Slot and the content is untouched, so the caller may still place it.
bool FillSlot(XmlElement& element, std::vector<XmlElement>& content) {
    auto& children = element.children;
    if (const auto slot = std::ranges::find(children, "Slot", &XmlElement::tag); slot != children.end()) {
        children.insert(children.erase(slot), std::move_iterator(content.begin()), std::move_iterator(content.end()));
        return true;
    }
    return std::ranges::any_of(children, [&](XmlElement& child) { return FillSlot(child, content); });
}

XmlElement* FindNamed(XmlElement& top, std::string_view name) {
    // Searches level by level, so that of several parts with the same name the one nearest the top
    // is found. The top itself is not a match.
    std::vector<XmlElement*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (XmlElement& child : queue[i]->children) {
            if (child.Get("name", std::string()) == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Classes add up; everything else is replaced.
void Override(XmlElement& element, std::string_view name, const std::string& value) {
    // Class "a" overridden with "b" becomes "a b".
    element.Set(name, name == "class" ? element.Take(name) + " " + value : value);
}

// "Child.attribute" reaches into a part.
void OverrideNested(XmlElement& top, std::string_view path, const std::string& value, const XmlElement& use) {
    // "Panel.Title.text" finds Panel, then Title somewhere below it, and sets the text there.
    const std::size_t dot = path.find('.');
    if (dot == path.npos) return Override(top, path, value);
    XmlElement* child = FindNamed(top, path.substr(0, dot));
    if (!child) use.Fail(fmt::format("<{}> holds no '{}'", use.tag, path.substr(0, dot)));
    OverrideNested(*child, path.substr(dot + 1), value, use);
}
}  // namespace

Templates::Templates() {
    // Nothing is expanded while loading, so a definition may use another from a file that is read
    // later.
    for (const auto& file : ListFiles(Device::Current().AssetFolder() / "templates", ".xml")) {
        Add(LoadXml(file), file.stem().string());
    }
}

Templates& Templates::Current() {
    return Engine::Current().Service<Templates>();
}

void Templates::Add(XmlElement document, std::string_view fileStem) {
    if (document.tag == "Library") {
        for (XmlElement& definition : document.children) Define(std::move(definition));
    } else if (document.tag == "Part" || document.tag == "Template") {
        if (!document.Find("name")) document.Set("name", std::string(fileStem));
        Define(std::move(document));
    } else {
        // Any other root is the body itself and gets wrapped in a template named after the file.
        Define({"Template", {{"name", std::string(fileStem)}}, {document}, document.file, document.line});
    }
}

void Templates::Define(XmlElement definition) {
    const std::string name = definition.Require("name");
    // What stays on a definition has a meaning: on a style, the attributes it gives to elements;
    // on a part or template, its parameters and their defaults. A name left there would rename
    // each styled element, or be taken as a parameter.
    definition.Take("name");
    bool isNew = false;
    if (definition.tag == "Color") {
        isNew = colors.emplace(name, definition.Get("value", Color{})).second;
    } else if (definition.tag == "Style") {
        isNew = styles.emplace(name, definition).second;
    } else if (definition.tag == "Part" || definition.tag == "Template") {
        // Expansion takes the first child as the body without checking again.
        if (definition.children.size() != 1) definition.Fail(fmt::format("'{}' must hold exactly one element", name));
        isNew = definitions.emplace(name, definition).second;
    } else {
        definition.Fail("a library holds only Color, Style, Part and Template");
    }
    // Parts and templates share one set of names, while a color or a style may bear the same name
    // as either.
    if (!isNew) definition.Fail(fmt::format("'{}' is defined twice", name));
}

bool Templates::Contains(std::string_view name) const {
    return definitions.contains(name);
}

const XmlElement* Templates::Definition(std::string_view name) const {
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions) {
        // Parts are left out of the list, though Instantiate accepts their names as well.
        if (definition.tag == "Template") names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

const Color* Templates::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}

Node* Templates::Instantiate(std::string_view name, Node* parent) {
    const XmlElement* element = Expanded(name);
    return element ? TreeBuilder::Build(*element, parent) : nullptr;
}

Node* Templates::InstantiateInactive(std::string_view name, Node* parent) {
    const XmlElement* element = Expanded(name);
    return element ? TreeBuilder::BuildAll({element, 1}, parent, false).front() : nullptr;
}

const XmlElement* Templates::Expanded(std::string_view name) {
    auto expanded = expandedTemplates.find(name);
    if (expanded == expandedTemplates.end()) {
        const auto definition = definitions.find(name);
        if (definition == definitions.end()) {
            Diagnostics::ReportMissing("template", name);
            return nullptr;
        }
        const XmlElement& body = definition->second.children.front();
        Stack open;
        // Made up as if a scene held the bare tag, so the template goes through the same expansion
        // as any use, with its parameters at their defaults and its root named after it.
        XmlElement use{std::string(name), {{"name", std::string(name)}}, {}, body.file, body.line};
        expanded = expandedTemplates.emplace(name, Expand(std::move(use), open)).first;
    }
    return &expanded->second;
}

Node* Templates::InstantiateText(std::string_view xml, Node* parent) {
    Stack open;
    return TreeBuilder::Build(expandedTexts.emplace_back(Expand(ParseXml(xml, "text"), open)), parent);
}

const XmlElement& Templates::SceneNamed(std::string_view name) {
    if (const auto found = expandedScenes.find(name); found != expandedScenes.end()) return found->second;
    XmlElement scene = LoadXml(Device::Current().AssetFolder() / "scenes" / fmt::format("{}.xml", name));
    Stack open;
    // Only the children are expanded, because the scene's own element is never built: they go
    // straight under the root node.
    ExpandChildren(scene, open);
    return expandedScenes.emplace(name, std::move(scene)).first->second;
}

// Inside a template's own body its name means the component, so <Button> can be built on the Button component.
XmlElement Templates::Expand(XmlElement element, Stack& open) const {
    // Styles come first, so that an attribute from a style can also fill a parameter. The children
    // are expanded before this element's name goes on the stack: a <Button> handed to another
    // <Button> as content is still expanded.
    ApplyStyles(element);
    ExpandChildren(element, open);
    const auto definition = definitions.find(element.tag);
    if (definition == definitions.end() || std::ranges::find(open, element.tag) != open.end()) return element;
    open.push_back(definition->first);
    XmlElement expanded = ExpandUse(std::move(element), definition->second, open);
    open.pop_back();
    return expanded;
}

XmlElement Templates::ExpandUse(XmlElement use, const XmlElement& definition, Stack& open) const {
    Parameters parameters = definition.attributes;
    // An attribute that fills a parameter is taken off the use, and what remains overrides the
    // body. With a parameter size="10", a use with size="20" and color="red" turns "$size" into 20
    // and sets color on the body's root.
    for (XmlAttribute& parameter : parameters) {
        if (use.Find(parameter.name)) parameter.value = use.Take(parameter.name);
    }
    XmlElement body = definition.children.front();
    Substitute(body, parameters);
    if (!body.Find("name")) body.Set("name", use.tag);
    // Plain overrides go in before the body is expanded, since its root may itself be a use of
    // another template, whose parameters they can then fill.
    for (const auto& [name, value] : use.attributes) {
        if (name.find('.') == name.npos) Override(body, name, value);
    }
    body.file = use.file;
    body.line = use.line;

    body = Expand(std::move(body), open);
    // Dotted paths wait until now, because the part they name may have come out of a nested
    // template. The use's own content is not in the body yet, so they cannot reach into it.
    for (const auto& [name, value] : use.attributes) {
        if (name.find('.') != name.npos) OverrideNested(body, name, value, use);
    }
    // The content was expanded before the use was, so it goes in as it is. Without a Slot it
    // follows the body's own children.
    if (!FillSlot(body, use.children)) std::ranges::move(use.children, std::back_inserter(body.children));
    return body;
}

void Templates::ExpandChildren(XmlElement& element, Stack& open) const {
    std::vector<XmlElement> expanded;
    for (XmlElement& child : element.children) {
        // repeat="3" stands for three copies, with "{i}" in their attributes counting from 0 and "{n}" from 1.
        const bool repeats = child.Find("repeat");
        const int count = child.Get("repeat", 1);
        child.Take("repeat");
        // Without `repeat` the child is expanded once and a "{i}" in it is left alone; repeat="0"
        // leaves no element at all.
        if (!repeats) expanded.push_back(Expand(std::move(child), open));
        for (int i = 0; repeats && i < count; ++i) {
            XmlElement copy = child;
            for (auto& [name, value] : copy.attributes) {
                if (const std::size_t at = value.find("{i}"); at != value.npos) value.replace(at, 3, fmt::to_string(i));
                if (const std::size_t at = value.find("{n}"); at != value.npos)
                    value.replace(at, 3, fmt::to_string(i + 1));
            }
            // The numbers are filled in before the copy is expanded, so they reach a template's
            // parameters too: name="Star{n}" with repeat="3" gives Star1, Star2 and Star3.
            expanded.push_back(Expand(std::move(copy), open));
        }
    }
    element.children = std::move(expanded);
}

// The element's own attributes win over its styles, and later styles over earlier ones; classes add up.
void Templates::ApplyStyles(XmlElement& element) const {
    const std::string list = element.Take("style");
    const auto names = SplitWords(list);
    // Runs from the last style to the first, each adding just what is still missing. With style="a
    // b", where a has size 1 and b has size 2, b sets 2 and a then finds size taken.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto found = styles.find(*name);
        if (found == styles.end()) element.Fail(fmt::format("there is no style '{}'", *name));
        // Works on a copy, as a style may name further styles, which are merged into it first by
        // the same rules.
        XmlElement style = found->second;
        ApplyStyles(style);
        for (XmlAttribute& attribute : style.attributes) {
            if (attribute.name == "class" || !element.Find(attribute.name))
                Override(element, attribute.name, attribute.value);
        }
    }
}
