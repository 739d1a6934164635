#include "engine/platform/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

}  // namespace

void LargePages::FollowHeap() {
    static const std::uintptr_t start = RoundDown(HeapStart() + kLargePage - 1);
    static std::uintptr_t advisedTo = start;
    // The C library keeps the heap's end: asking for it makes no call to the system.
    const std::uintptr_t end = RoundDown(reinterpret_cast<std::uintptr_t>(sbrk(0)));
    if (start == 0 || end == advisedTo) return;
    if (end < advisedTo) {
        // A heap that shrank grows back into pages not yet asked for.
        advisedTo = std::max(start, end);
        return;
    }
    void* const from = reinterpret_cast<void*>(advisedTo);
    const std::size_t size = end - advisedTo;
    madvise(from, size, MADV_HUGEPAGE);
    // Gathering copies what is touched, some milliseconds for a few large pages: it is done at once only for the heap
    // as it stands at the first call, what a loaded game holds, and the pages grown into later are gathered by the
    // system's own scanner, off this thread.
    if (advisedTo == start) madvise(from, size, kCollapse);
    advisedTo = end;
}
