/*
 * Both functions start one shared coroutine, which waits and then runs the callback unless it is
 * empty.
 */
#include "core/RoutineUtil.h"

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the wait.
Routine CallAfter(Wait wait, Method::FunctionVoid callback) {
    co_await wait;
    if (callback) callback();
}

}  // namespace

void RoutineUtil::WaitFrame(Method::FunctionVoid callback, int frames, Segment segment) {
    Routines::Run(CallAfter(Frames(frames), std::move(callback)), {.segment = segment});
}

void RoutineUtil::WaitSecond(Method::FunctionVoid callback, float seconds, Segment segment) {
    Routines::Run(CallAfter(Seconds(seconds), std::move(callback)), {.segment = segment});
}
