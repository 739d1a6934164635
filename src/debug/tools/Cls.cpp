/*
 * The handle's deleter counts each release and returns the object to the pool, still holding its
 * old numbers.
 */
#include "debug/tools/Cls.h"

void ClsRelease::operator()(Cls* cls) const {
    ++Cls::decall;
    Cls::pool.Despawn(std::unique_ptr<Cls>(cls));
}

ClsHandle Cls::Zero() {
    ClsHandle cls(pool.Spawn().release());
    cls->list.clear();
    return cls;
}

ClsHandle Cls::From(int value) {
    ClsHandle cls = Zero();
    cls->list.push_back(value);
    return cls;
}
