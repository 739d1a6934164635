/*
 * Registers the component, whose whole behaviour is in its header.
 */
#include "battle/stage/Floor.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Floor);
