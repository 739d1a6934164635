/*
 * Binds the three anchor nodes of a battlefield, leaving the battle itself to derived classes.
 */
#include "battle/stage/BaseStageBattle.h"

#include "engine/scene/Binder.h"

void BaseStageBattle::Bind(Binder& bind) {
    bind.Field("OffsetField", OffsetField);
    bind.Field("OffsetCenter", OffsetCenter);
    bind.Field("OffsetMiddle", OffsetMiddle);
}
