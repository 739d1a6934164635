/*
 * Only registers the component, which adds no behavior of its own.
 */
#include "debug/tools/CustomDefineTester.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CustomDefineTester);
