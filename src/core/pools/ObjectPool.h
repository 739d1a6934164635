// Recycles plain objects, oldest first. An object comes back as it was left. Taking and giving back are locked, so
// that an object may be given back from another thread.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

template <class T>
class ObjectPool final {
public:
    std::unique_ptr<T> Spawn() {
        {
            const std::scoped_lock lock(mutex);
            if (!queue.empty()) {
                std::unique_ptr<T> item = std::move(queue.front());
                queue.pop_front();
                return item;
            }
        }
        return std::make_unique<T>();
    }
    void Despawn(std::unique_ptr<T> item) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(item));
    }
    /// The idle objects.
    int Count() const {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(queue.size());
    }

private:
    mutable std::mutex mutex;
    std::deque<std::unique_ptr<T>> queue;
};
