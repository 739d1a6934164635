// The prologue's own minimal pool: copies of one template, handed out and taken back in order.
#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "tutorial/prologue/pool/SimplePoolObject.h"

template <class T>
class SimplePool final {
public:
    explicit SimplePool(T* prototype) : prototype(prototype) {}

    // A waiting object, or a new copy of the template, active and among the live ones.
    T* Pop() {
        T* object = nullptr;
        if (pool.empty()) {
            object = prototype->GetNode()->Clone(prototype->GetNode()->Parent())->template GetComponent<T>();
        } else {
            object = pool.front().Get();
            pool.pop_front();
            object->GetNode()->SetParent(prototype->GetNode()->Parent());
        }
        object->SetActive(true);
        object->Init([this](SimplePoolObject& returned) { ReturnPool(returned); });
        spawn.emplace_back(object);
        return object;
    }

    // Takes the object back. The belt gives its boards back in the order it took them, so the oldest live one is
    // the one that leaves the live list, whichever came back.
    void ReturnPool(SimplePoolObject& object) {
        pool.emplace_back(static_cast<T*>(&object));
        if (!spawn.empty()) spawn.pop_front();
    }

    const std::deque<Ref<T>>& Live() const { return spawn; }

private:
    Ref<T> prototype;
    std::deque<Ref<T>> pool;
    std::deque<Ref<T>> spawn;
};
