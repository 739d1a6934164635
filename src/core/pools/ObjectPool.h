// Recycles plain objects, oldest first. An object comes back as it was left. Main thread only.
#pragma once

#include <deque>
#include <memory>

template <class T>
class ObjectPool final {
public:
    std::unique_ptr<T> Spawn() {
        if (queue.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(queue.front());
        queue.pop_front();
        return item;
    }
    void Despawn(std::unique_ptr<T> item) { queue.push_back(std::move(item)); }
    /// The idle objects.
    int Count() const { return static_cast<int>(queue.size()); }

private:
    std::deque<std::unique_ptr<T>> queue;
};
