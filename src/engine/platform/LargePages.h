// The heap held in large pages. A drawn frame reads objects spread over a few thousand 4 KB pages, and between frames
// the software renderer's threads and other programs run and empty the processor's tables of pages: each page then
// costs a walk of the page tables before its first read. Held in 2 MB pages, the same objects lie in a few dozen.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace LargePages {

// Asks for the heap in large pages as far as it has grown. The heap as it stands at the first call is gathered into
// large pages at once; what it grows into later is gathered on a thread of the follower's own, one large page at a
// time, which stops when the follower is destroyed. Where the system has no large pages to give, nothing changes.
// Only the backing changes, never an address: what the program allocates lies where it did.
class HeapFollower final {
public:
    HeapFollower() = default;
    HeapFollower(const HeapFollower&) = delete;
    HeapFollower& operator=(const HeapFollower&) = delete;
    // Stops the thread, once it has gathered the large page it is at.
    ~HeapFollower() = default;

    // Cheap while the heap has not grown by a whole large page: a look at the heap's end that the C library keeps.
    void Follow();
    // Whether the thread has gathered all that it was handed. For tests.
    bool IsIdle();

private:
    void Gather(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any handed;
    // What the thread has yet to gather, and the large page it is gathering.
    std::uintptr_t gatherFrom = 0;
    std::uintptr_t gatherTo = 0;
    bool isGathering = false;
    // Last, so that it stops before what it uses goes.
    std::jthread thread;
};

}  // namespace LargePages
