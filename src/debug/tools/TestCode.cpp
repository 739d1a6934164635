/*
 * Objects are let go by replacing a handle or leaving its scope, which is what moves the counters
 * in Cls.
 */
#include "debug/tools/TestCode.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(TestCode);

namespace {
constexpr float kFirstInvokeSeconds = 10;
constexpr float kInvokeSeconds = 1;
}  // namespace

void TestCode::Start() {
    s1 = Cls::From(1);
    // Zero takes its object before the assignment lets go of the old one, so the two are different
    // objects.
    s1 = Cls::Zero();
    s2 = Cls::Zero();
    const ClsHandle third = Cls::From(1);
    s1->list.push_back(0);
    s2->list.push_back(1);
    third->list.push_back(2);
    Run(CorInvokeCls());
}

Routine TestCode::CorInvokeCls() {
    co_await Seconds(kFirstInvokeSeconds);
    while (true) {
        InvokeCls();
        co_await Seconds(kInvokeSeconds);
    }
}

void TestCode::InvokeCls() {
    const ClsHandle dropped = Cls::From(1);
}
