#include "engine/render/RasterWorker.h"

#include "engine/sprites/Drawing.h"

RasterWorker::RasterWorker() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

// The thread is the last member, so it stops and joins before the queue goes.
RasterWorker::~RasterWorker() = default;

void RasterWorker::Ask(Job job) {
    {
        const std::scoped_lock lock(mutex);
        entries.push_back({std::move(job), std::nullopt});
    }
    asked.notify_one();
}

std::vector<RasterWorker::Result> RasterWorker::TakeFinished() {
    std::vector<Result> results;
    const std::scoped_lock lock(mutex);
    while (!entries.empty() && (entries.front().bitmap || entries.front().error)) {
        Entry entry = std::move(entries.front());
        entries.pop_front();
        --begun;
        if (entry.error) std::rethrow_exception(entry.error);
        results.push_back({std::move(entry.job), std::move(*entry.bitmap)});
    }
    return results;
}

Bitmap RasterWorker::Rasterise(const Drawing& drawing, glm::ivec2 pixels) {
    Bitmap bitmap = drawing.Rasterise(pixels);
    bitmap.Premultiply();
    return bitmap.Extruded();
}

void RasterWorker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Once stopped, the wait gives up at once, whatever is left to do.
    while (asked.wait(lock, stop, [this] { return begun < entries.size(); }) && !stop.stop_requested()) {
        // A deque keeps its elements in place as its ends change, and an unfinished entry is never taken away.
        Entry& entry = entries[begun++];
        const Job job = entry.job;
        lock.unlock();
        std::optional<Bitmap> bitmap;
        std::exception_ptr error;
        try {
            bitmap = Rasterise(*job.drawing, job.pixels);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        entry.bitmap = std::move(bitmap);
        entry.error = error;
    }
}
