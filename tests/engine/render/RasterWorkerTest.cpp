/*
 * Feeds a RasterWorker drawings through Ask and polls TakeFinished for the bitmaps, since the work
 * ends at some later moment. One test checks order, size and colour of what comes back, the other
 * how quickly a worker with a full queue can be destroyed.
 */
#include "engine/render/RasterWorker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/sprites/Drawing.h"

namespace {

using namespace std::chrono_literals;

std::shared_ptr<const Drawing> Square(std::string_view fill) {
    return std::make_shared<const Drawing>(
        Drawing{.shapes = fmt::format(R"(<rect width="10" height="10" fill="{}" fill-opacity="0.5"/>)", fill),
                .size = {10, 10}});
}

// Gives up after ten seconds and returns what it has, so a stuck worker shows up as a wrong count
// and not as a hang.
std::vector<RasterWorker::Result> TakeAll(RasterWorker& worker, std::size_t count) {
    std::vector<RasterWorker::Result> results;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (results.size() < count && std::chrono::steady_clock::now() < deadline) {
        for (RasterWorker::Result& result : worker.TakeFinished()) results.push_back(std::move(result));
        std::this_thread::sleep_for(1ms);
    }
    return results;
}

TEST(RasterWorkerTest, ResultsComeInTheOrderAskedReadyForTheAtlas) {
    RasterWorker worker;
    // The large one first, so that the small ones are done long before it.
    const std::vector<glm::ivec2> sizes = {{1500, 1500}, {3, 2}, {5, 7}, {1, 1}};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        worker.Ask({.drawing = Square("#ff0000"), .pixels = sizes[i], .level = i, .generation = 1});
    }
    const std::vector<RasterWorker::Result> results = TakeAll(worker, sizes.size());
    // Must be an ASSERT: the loop below indexes results by the sizes.
    ASSERT_EQ(results.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(results[i].job.level, i);
        // {3, 2} comes back as {5, 4}, which is why the middle below is shifted by one.
        EXPECT_EQ(results[i].bitmap.Size(), sizes[i] + 2) << "extruded by a pixel on every side";
        // Half opaque red, premultiplied.
        const Bitmap::Pixel middle = results[i].bitmap.At(sizes[i].x / 2 + 1, sizes[i].y / 2 + 1);
        EXPECT_NEAR(middle.r, 128, 2);
        EXPECT_NEAR(middle.a, 128, 2);
    }
    EXPECT_TRUE(worker.TakeFinished().empty());
}

TEST(RasterWorkerTest, GoesAwayWithWorkPending) {
    // Taken outside the inner scope, so the time measured includes the worker's destructor.
    const auto started = std::chrono::steady_clock::now();
    {
        RasterWorker worker;
        for (int i = 0; i < 100; ++i) worker.Ask({.drawing = Square("#00ff00"), .pixels = {800, 800}});
    }
    // Only the picture in hand is finished, not the hundred.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

}  // namespace
