// The callback types in which the game passes actions around.
#pragma once

#include <functional>

namespace Method {

using FunctionVoid = std::function<void()>;

template <class T>
using FunctionTemplate = std::function<void(T)>;

}  // namespace Method
