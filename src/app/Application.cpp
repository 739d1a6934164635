#include "app/Application.h"

#include <stdexcept>

#include "data/GlobalData.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace {

void SetFlag(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == assignment.npos ||
        !GlobalData::Data().Set(assignment.substr(0, equals), assignment.substr(equals + 1))) {
        throw std::invalid_argument("cannot set the build flag " + assignment);
    }
}

}  // namespace

Application::Application(Engine& engine, const ApplicationOptions& options) {
    for (const std::string& flag : options.flags) SetFlag(flag);
    engine.Service<Scene>().Load("Title");
}
