/*
 * Fetches the shared set of hooks from the current engine's services.
 */
#include "data/state/DataHooks.h"

#include "engine/Engine.h"

DataHooks& DataHooks::Current() {
    return Engine::Current().Service<DataHooks>();
}
