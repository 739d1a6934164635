#include "engine/platform/LargePages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Block = std::array<char, 4000>;

// What of the heap lies in large pages, from the process's own account of its mappings.
long HeapLargePagesKb() {
    // Asking for large pages splits the heap's mapping in several.
    std::ifstream maps("/proc/self/smaps");
    bool isHeap = false;
    long kb = 0;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line starts with its addresses in lowercase hexadecimal; the fields' names are capitalised.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && !std::isupper(line[0])) {
            isHeap = line.ends_with(" [heap]");
        }
        if (isHeap && line.starts_with("AnonHugePages:")) kb += std::stol(line.substr(line.find(':') + 1));
    }
    return kb;
}

bool SystemGivesLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

// Small blocks, which the C library takes from the heap, touched so that each page is there to gather.
std::vector<std::unique_ptr<Block>> GrowHeap(int megabytes) {
    std::vector<std::unique_ptr<Block>> blocks;
    for (int i = 0; i < megabytes * 256; ++i) {
        blocks.push_back(std::make_unique<Block>());
        blocks.back()->fill(1);
    }
    return blocks;
}

}  // namespace

TEST(LargePagesTest, WhatTheHeapGrowsIntoIsGatheredOnTheFollowersThread) {
    if (!SystemGivesLargePages()) GTEST_SKIP() << "the system gives no large pages";
    LargePages::HeapFollower follower;
    // The heap as it stands is gathered at once; then it grows.
    const auto loaded = GrowHeap(4);
    follower.Follow();
    const long before = HeapLargePagesKb();
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t grownFrom = heapEnd();
    const auto grown = GrowHeap(16);
    // An allocator of its own, as the sanitizers bring, takes small blocks from mappings other than the heap.
    if (heapEnd() - grownFrom < 8 * std::uintptr_t{1 << 20}) GTEST_SKIP() << "small blocks do not grow the heap here";
    follower.Follow();
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!follower.IsIdle() && std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(follower.IsIdle());
    // A busy system may lack a free large page now and then, but not for most of the eight grown into.
    EXPECT_GE(HeapLargePagesKb(), before + 4 * 2048);
}
