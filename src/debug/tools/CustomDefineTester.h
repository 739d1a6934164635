// An empty component, kept for developer scenes that want a place to try a build define.
#pragma once

#include "engine/scene/Component.h"

class CustomDefineTester final : public Component {};
