// Rasterises pictures on a thread of its own, so that a large one first seen does not hold up a frame.
//
// Only the pixels are made there; the atlas takes them up on the main thread, in the order they were asked for, so
// that what a frame shows never depends on how fast the worker happened to be.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/Bitmap.h"

struct Drawing;

class RasterWorker final {
public:
    struct Job {
        std::shared_ptr<const Drawing> drawing;
        glm::ivec2 pixels{0};
        // Whatever the caller needs to know the result by.
        std::size_t level = 0;
        int generation = 0;
    };
    struct Result {
        Job job;
        // Premultiplied and extruded, ready for the atlas.
        Bitmap bitmap;
    };

    RasterWorker();
    // Waits for the picture in hand, and drops those not begun.
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void Ask(Job job);
    // The finished results at the front of the queue, oldest first; a result waits for those asked before it.
    // A drawing that could not be rasterised throws here, on the thread that asked for it.
    std::vector<Result> TakeFinished();

    // What the worker does to a drawing; the main thread uses it too when it cannot wait.
    static Bitmap Rasterise(const Drawing& drawing, glm::ivec2 pixels);

private:
    struct Entry {
        Job job;
        std::optional<Bitmap> bitmap;
        std::exception_ptr error;
    };

    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any asked;
    // In the order asked. Entries are never moved while the worker fills one, since a deque keeps them in place
    // when its ends change.
    std::deque<Entry> entries;
    std::size_t begun = 0;
    std::jthread thread;
};
