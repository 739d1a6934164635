#include "core/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>

Node* AddSingletonNode(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Scene::Current().Root()->AddChild(std::string("Singleton of ") + (name ? name.get() : type.name()));
}
