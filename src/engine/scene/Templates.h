// The XML of assets/templates and assets/scenes, with shared parts and styles written out. See docs/templates.md.
#pragma once

#include <deque>

#include "engine/base/StringMap.h"
#include "engine/base/Xml.h"

class Node;

class Templates final {
public:
    // Reads every file below assets/templates. Like everything here, throws AssetError for a broken one.
    Templates();

    static Templates& Current();

    // Adds a document as if it were a file of that name.
    void Add(XmlElement document, std::string_view fileStem = {});

    bool Contains(std::string_view name) const;
    // A template or part as written, with its file and line: a <Template> or <Part> holding one element; or null.
    const XmlElement* Definition(std::string_view name) const;
    // The templates that can stand alone, sorted; shared parts are left out.
    std::vector<std::string> Names() const;
    const Color* FindColor(std::string_view name) const;

    // Builds a template under `parent` (null: the scene's root). An unknown name is reported and gives null.
    Node* Instantiate(std::string_view name, Node* parent = nullptr);
    // As Instantiate, but the node is woken without being enabled.
    Node* InstantiateInactive(std::string_view name, Node* parent);
    // Builds XML given as text.
    Node* InstantiateText(std::string_view xml, Node* parent = nullptr);

    // Read and expanded on first use; asking early makes the later load quicker.
    const XmlElement& SceneNamed(std::string_view name);

private:
    using Stack = std::vector<std::string_view>;

    void Define(XmlElement definition);
    const XmlElement* Expanded(std::string_view name);
    XmlElement Expand(XmlElement element, Stack& open) const;
    XmlElement ExpandUse(XmlElement use, const XmlElement& definition, Stack& open) const;
    void ExpandChildren(XmlElement& element, Stack& open) const;
    void ApplyStyles(XmlElement& element) const;

    StringMap<XmlElement> definitions;
    StringMap<XmlElement> styles;
    StringMap<Color> colors;
    StringMap<XmlElement> expandedTemplates;
    StringMap<XmlElement> expandedScenes;
    std::deque<XmlElement> expandedTexts;
};
