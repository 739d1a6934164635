// A pooled wrapper of a list of ints, to watch how many are made and let go: an object that is let go goes back to
// the pool and is handed out again, emptied, by the next Zero.
#pragma once

#include <memory>
#include <vector>

#include "core/pools/ObjectPool.h"

class Cls;

// Lets go of a Cls: it is counted and pooled rather than destroyed.
struct ClsRelease final {
    void operator()(Cls* cls) const;
};

using ClsHandle = std::unique_ptr<Cls, ClsRelease>;

class Cls final {
public:
    Cls() { ++call; }

    // An empty one, from the pool when it holds any.
    static ClsHandle Zero();
    // Zero, holding the number.
    static ClsHandle From(int value);
    static int PoolCount() { return pool.Count(); }

    // The first number held.
    int Value() const { return list.empty() ? 0 : list.front(); }

    // Made, and let go.
    static inline int call = 0;
    static inline int decall = 0;
    static inline ObjectPool<Cls> pool;

    std::vector<int> list;
};
