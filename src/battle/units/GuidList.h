// The guids of a group of heroes, each at most once, in the order they joined. Each lies beside its first eight
// characters as a number, so that a search compares numbers that lie together and reads a guid's text, cold on the
// heap, only where they agree: a hero's birth and death searched lists of some fifty guids text by text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class GuidList final {
public:
    bool Contains(std::string_view guid) const { return Find(guid) != kAbsent; }
    // Harmless for one already there.
    void Add(const std::string& guid) {
        if (Contains(guid)) return;
        guids.push_back(guid);
        heads.push_back(HeadOf(guid));
    }
    // Harmless for one not there.
    void Remove(std::string_view guid) {
        const std::size_t place = Find(guid);
        if (place == kAbsent) return;
        guids.erase(guids.begin() + static_cast<std::ptrdiff_t>(place));
        heads.erase(heads.begin() + static_cast<std::ptrdiff_t>(place));
    }
    void clear() {
        guids.clear();
        heads.clear();
    }

    std::size_t size() const { return guids.size(); }
    bool empty() const { return guids.empty(); }
    auto begin() const { return guids.begin(); }
    auto end() const { return guids.end(); }

private:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    static std::uint64_t HeadOf(std::string_view guid) {
        std::uint64_t head = 0;
        std::memcpy(&head, guid.data(), std::min(guid.size(), sizeof head));
        return head;
    }
    std::size_t Find(std::string_view guid) const {
        const std::uint64_t head = HeadOf(guid);
        for (std::size_t i = 0; i < heads.size(); ++i) {
            if (heads[i] == head && guids[i] == guid) return i;
        }
        return kAbsent;
    }

    std::vector<std::string> guids;
    std::vector<std::uint64_t> heads;
};
