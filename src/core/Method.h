// The callback types in which the game passes actions around. The game itself mostly uses FunctionVoid and
// FunctionTemplate; the rest are there for callers that hand on one value.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

class Node;
class Object;
class Routine;

namespace Method {

using FunctionVoid = std::function<void()>;
/// Takes the action to run when it is done.
using FunctionVoidCallback = std::function<void(FunctionVoid)>;
using FunctionBool = std::function<void(bool)>;
using FunctionInt = std::function<void(int)>;
using FunctionFloat = std::function<void(float)>;
using FunctionString = std::function<void(const std::string&)>;
using FunctionObject = std::function<void(Object*)>;
using FunctionVector3 = std::function<void(glm::vec3)>;
using FunctionSceneObject = std::function<void(Node*)>;
/// Makes a routine for the scheduler to run.
using FunctionRoutine = std::function<Routine()>;

template <class T>
using FunctionTemplate = std::function<void(T)>;

}  // namespace Method
