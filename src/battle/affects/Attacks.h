// What affects, projectiles and skills all need: the battlefield in play, a hit on a collider, an effect on the field.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

class BaseEffect;
class BaseStageBattle;
class BaseUnit;
class Collider;
struct AffectData;

// Of the mode being played, or else of the world. Null when the scene has none.
BaseStageBattle* CurrentBattlefield();

// Whether the collider belongs to something that can be hit.
bool DealDamage(const Collider& target, const BaseUnit* shooter, const AffectData& affectData);

// Plays an effect that returns to its pool by itself. Null for an empty or unknown name.
BaseEffect* PlayPooledEffect(std::string_view name);
// The same at a point of the battlefield; without a battlefield nothing shows.
BaseEffect* PlayFieldEffect(std::string_view name, Vec2 position, float scale = 1);
