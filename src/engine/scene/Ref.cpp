/*
 * Numbers objects from 1 upwards and makes their lifelines, whose state is freed by the last
 * holder, often a handle that outlives the object.
 */
#include "engine/scene/Ref.h"

#include <memory>

namespace {
std::uint64_t NewInstanceId() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Lifeline Lifeline::Create() {
    Lifeline lifeline;
    lifeline.state = std::make_unique<State>().release();
    return lifeline;
}

void Lifeline::Release() {
    if (--state->holders == 0) std::default_delete<State>()(state);
}

Object::Object() : instanceId(NewInstanceId()), lifeline(Lifeline::Create()) {}

Object::~Object() {
    lifeline.Cut();
}
