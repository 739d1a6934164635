#include "engine/platform/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// Gathers touched pages into large ones at once, rather than when the system's scanner comes by (Linux 6.1 on; the
// C library's headers may not name it yet).
constexpr int kCollapse = 25;
// Where the heap began: the 47th field of the process's status line, the 45th after the program's name.
constexpr int kHeapStartAfterName = 44;

std::uintptr_t RoundDown(std::uintptr_t address) {
    return address & ~(kLargePage - 1);
}

// 0 where the system does not say.
std::uintptr_t HeapStart() {
    std::ifstream file("/proc/self/stat");
    const std::string status{std::istreambuf_iterator<char>(file), {}};
    // The name stands in brackets and may hold spaces of its own.
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string field;
    for (int i = 0; i <= kHeapStartAfterName; ++i) fields >> field;
    return fields ? std::stoull(field) : 0;
}

// Whether most of a large page's small pages are in memory. Gathering fills the others, so that a large page of the
// heap grown into but hardly touched would hold up to 2 MB more: those are left to be backed as they are touched.
bool IsMostlyTouched(std::uintptr_t from) {
    constexpr std::ptrdiff_t kSmallPages = kLargePage / 4096;
    std::array<unsigned char, kSmallPages> resident{};
    if (sysconf(_SC_PAGESIZE) != 4096 || mincore(reinterpret_cast<void*>(from), kLargePage, resident.data()) != 0) {
        return false;
    }
    return 2 * std::ranges::count_if(resident, [](unsigned char page) { return page & 1; }) >= kSmallPages;
}

void AskForLargePages(std::uintptr_t from, std::uintptr_t to, bool gathers) {
    void* const address = reinterpret_cast<void*>(from);
    madvise(address, to - from, MADV_HUGEPAGE);
    // A heap that shrank meanwhile leaves the call nothing to do but fail.
    if (gathers) madvise(address, to - from, kCollapse);
}

// The heap is the process's: however many followers there are, each part of it is asked for once.
struct Heap {
    std::uintptr_t start = RoundDown(HeapStart() + kLargePage - 1);
    std::uintptr_t advisedTo = start;
};

}  // namespace

void LargePages::HeapFollower::Follow() {
    static Heap heap;
    const std::uintptr_t end = RoundDown(reinterpret_cast<std::uintptr_t>(sbrk(0)));
    if (heap.start == 0 || end == heap.advisedTo) return;
    if (end < heap.advisedTo) {
        // A heap that shrank grows back into pages not yet asked for.
        heap.advisedTo = std::max(heap.start, end);
        return;
    }
    const std::uintptr_t from = heap.advisedTo;
    heap.advisedTo = end;
    // What a loaded game holds is gathered at once. Gathering copies what is touched, some milliseconds for a few
    // large pages, so the pages grown into later go to the thread, which spares the frames that copy.
    if (from == heap.start) return AskForLargePages(from, end, true);
    {
        const std::scoped_lock lock(mutex);
        if (gatherFrom == gatherTo) gatherFrom = from;
        gatherFrom = std::min(gatherFrom, from);
        gatherTo = std::max(gatherTo, end);
    }
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Gather(stop); });
    handed.notify_one();
}

bool LargePages::HeapFollower::IsIdle() {
    const std::scoped_lock lock(mutex);
    return gatherFrom == gatherTo && !isGathering;
}

void LargePages::HeapFollower::Gather(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (handed.wait(lock, stop, [this] { return gatherFrom != gatherTo; })) {
        // One large page at a time, so that the system's lock on the process's pages is let go between them, and a
        // stop comes through soon.
        const std::uintptr_t from = gatherFrom;
        gatherFrom += kLargePage;
        isGathering = true;
        lock.unlock();
        AskForLargePages(from, from + kLargePage, IsMostlyTouched(from));
        lock.lock();
        isGathering = false;
    }
}
