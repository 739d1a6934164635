// Big numbers are added and multiplied many times a frame, so their arithmetic must never reach the heap. This
// program counts every allocation to see it.
#include <atomic>
#include <cstdlib>
#include <new>

#include "bignum/BignumTest.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

TEST(InfiniteAllocation, ArithmeticComparisonAndConversionsAllocateNothing) {
    const Infinite large = "123456789012345678901234567890"_big;
    const Infinite small = "12.345"_big;
    Infinite value = 1;
    std::uint64_t sink = 0;

    const long before = allocations.load();
    for (int round = 0; round < 1000; ++round) {
        value = value * large + small;
        value = value / small - small;
        value = (value * 1.5f + 7) / 3 - 2;
        value /= 0.75f;
        value.Addition(round, round % 7 - 1);
        value.Subtraction(round, round % 5);
        value = Infinite::Math::Pow(1.15f, static_cast<float>(round % 40)) + value / large;
        sink += value < large ? 1 : 0;
        sink += value == round ? 1 : 0;
        sink += static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(static_cast<float>(value));
        sink += std::hash<Infinite>{}(Infinite::FromDouble(static_cast<double>(sink % 1000)).ToFloor());
    }
    const long after = allocations.load();

    EXPECT_EQ(after - before, 0);
    EXPECT_GT(sink, 0u);
    // The count does see the heap: a text is made there.
    EXPECT_GT(large.ToStringFull().size(), 30u);
    EXPECT_GT(allocations.load(), after);
}

}  // namespace
