/*
 * Sets the build flags, connects the layers and loads the first scene, in that order, so the scene
 * starts with both in place. A flag that cannot be set throws before anything is connected.
 */
#include "app/Application.h"

#include <stdexcept>

#include "app/Wiring.h"
#include "data/GlobalData.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "flow/services/local/ServiceFaults.h"

namespace {

// Splits at the first equals sign, so "A=b=c" sets A to "b=c". Text without one is refused.
bool SetFlag(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == assignment.npos) return false;
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    return name == "Fault" ? ServiceFaults::Set(value) : GlobalData::Data().Set(name, value);
}

}  // namespace

Application::Application(Engine& engine, const ApplicationOptions& options) {
    for (const std::string& flag : options.flags) {
        if (!SetFlag(flag)) throw std::invalid_argument("cannot set the build flag " + flag);
    }
    Wiring::Connect();
    engine.Service<Scene>().Load(options.firstScene);
}
