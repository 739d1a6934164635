// Asking for memory ahead of reading it. Drawing reads objects that lie all over memory, each cold after the last;
// fetched ahead, their reads overlap with the work before them instead of waiting one by one.
#pragma once

#include <cstddef>
#include <vector>

namespace Fetch {
inline constexpr std::size_t kLine = 64;

// Asks for every cache line of the bytes.
inline void Bytes(const void* begin, std::size_t size) {
    const auto* bytes = static_cast<const char*>(begin);
    for (std::size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(bytes + offset);
}

template <class T>
void All(const std::vector<T>& list) {
    Bytes(list.data(), list.size() * sizeof(T));
}
}  // namespace Fetch
