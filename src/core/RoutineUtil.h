// Runs a callback later. Such a call has no owner and cannot be cancelled, so the callback should reach anything that
// may be destroyed meanwhile through a Ref.
#pragma once

#include "core/Method.h"
#include "engine/routines/Routines.h"

namespace RoutineUtil {

/// With 0 frames the callback runs inside this call.
void WaitFrame(Method::FunctionVoid callback, int frames = 1, Segment segment = Segment::Update);
/// Scaled seconds.
void WaitSecond(Method::FunctionVoid callback, float seconds, Segment segment = Segment::Update);

}  // namespace RoutineUtil
