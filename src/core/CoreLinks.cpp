/*
 * Answers with the CoreLinks service of whichever Engine is current.
 */
#include "core/CoreLinks.h"

#include "engine/Engine.h"

CoreLinks& CoreLinks::Current() {
    return Engine::Current().Service<CoreLinks>();
}
