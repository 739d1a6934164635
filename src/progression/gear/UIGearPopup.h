// The player's gold gears. TODO(gear): there is no such screen yet, so the token that opens it stays locked.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UIGearPopup final : public UIBasePopup {};
