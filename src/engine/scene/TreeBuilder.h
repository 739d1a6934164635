// Turns expanded XML into living nodes: builds the tree, binds it, then wakes it.
#pragma once

#include <deque>
#include <span>

#include "engine/scene/Binder.h"

class TreeBuilder final {
public:
    // The elements must outlive the nodes. A null parent is the scene's root. Both throw AssetError.
    static Node* Build(const XmlElement& element, Node* parent);
    // Siblings that may refer to each other.
    static std::vector<Node*> BuildAll(std::span<const XmlElement> elements, Node* parent, bool mayBeActive = true);

private:
    Node* Create(const XmlElement& element, Node& parent);
    void Bind();
    void Wake();

    std::deque<Binder> binders;
    std::vector<Node*> tops;
};
