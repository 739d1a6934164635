// The two sides of a battlefield.
#pragma once

enum class eBattleZoneDirectionType { Left = 0, Right = 1 };
