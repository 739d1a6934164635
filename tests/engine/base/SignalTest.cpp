/*
 * Checks how a Signal behaves when its listeners change or destroy it during a call, and when it
 * is copied. The first two tests lean on one rule: a call runs through the listeners it started
 * with, whatever happens to the signal meanwhile.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace {

using testing::ElementsAre;

struct Ear {
    void Hear(int value) { heard.push_back("second " + std::to_string(value)); }
    std::vector<std::string> heard;
};

// A listener that changes the list changes only the calls after its own; the one going on runs the list it began with.
TEST(Signal, AChangeMadeByAListenerWaitsForTheNextCall) {
    Signal<int> signal;
    Ear ear;
    std::vector<std::string>& heard = ear.heard;
    signal.Add([&](int value) {
        heard.push_back("first " + std::to_string(value));
        signal.Remove({&ear, &Ear::Hear});
        signal.Add([&](int later) { heard.push_back("added " + std::to_string(later)); });
    });
    signal.Add({&ear, &Ear::Hear});
    signal(1);
    EXPECT_THAT(heard, ElementsAre("first 1", "second 1"));
    heard.clear();
    signal(2);
    // The second call adds another lambda as well, but that one waits for a third call, so "added
    // 2" appears once.
    EXPECT_THAT(heard, ElementsAre("first 2", "added 2"));
}

TEST(Signal, AListenerMayEndTheSignalsOwnerAndTheCallStillFinishes) {
    auto owner = std::make_unique<Signal<>>();
    int calls = 0;
    // Destroys the signal in the middle of its own call, while the next listener has yet to run.
    owner->Add([&] { owner.reset(); });
    owner->Add([&] { ++calls; });
    (*owner)();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ACopyKeepsItsOwnListeners) {
    Signal<> original;
    int calls = 0;
    original.Add([&] { ++calls; });
    Signal<> copy = original;
    copy.Clear();
    original.Add([&] { calls += 10; });
    original();
    copy();
    // 1 + 10, both from original; the emptied copy adds nothing.
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(copy.IsEmpty());
}

}  // namespace
