// The first component of a node that is of some type, kept for a lookup made at every contact: a node's components
// are only ever added, so the first of a type stays the first until more come.
#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"

class KeptLookup final {
public:
    // Kept for the type last asked for; looked up again when another is, or once the node has gained components.
    template <class T>
    T* Find(const Node& node) {
        const std::size_t count = node.Components().size();
        if (type != &typeid(T) || searched != count) {
            found = node.GetComponent<T>();
            type = &typeid(T);
            searched = count;
        }
        return static_cast<T*>(found);
    }

private:
    const std::type_info* type = nullptr;
    // A T*, as T was when it was found.
    void* found = nullptr;
    std::size_t searched = 0;
};
