// The running game: it owns every service and steps them frame by frame. It needs no window; drawing only looks on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

class Device;

struct EngineOptions {
    std::uint64_t seed = 1;
    // In pixels. Only its ratio matters to the layout.
    Vec2Int screenSize{1080, 2160};
};

class Engine final {
public:
    // Only one engine may exist at a time.
    explicit Engine(Device& device, const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    // The engine's one T, made on first use and destroyed with the engine, after the scene. Managers, clocks and lists
    // are asked for thousands of times a frame, so the asking is inline and the making kept out of line.
    template <class T>
    T& Service() {
        static const std::size_t slot = NewServiceSlot();
        void* made = slot < services.size() ? services[slot].get() : nullptr;
        return made ? *static_cast<T*>(made) : MakeService<T>(slot);
    }

    void Step();
    void Step(int frames);
    void RunFor(float seconds);

    // Tells the components at once, so that a resume reaches them before anything else runs.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    // Asks whoever runs the loop to end it.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

    Device& GetDevice() const { return device; }
    Vec2Int ScreenSize() const { return screenSize; }

private:
    template <class T>
    [[gnu::noinline]] T& MakeService(std::size_t slot) {
        auto made = std::make_shared<T>();
        T& service = *made;
        AddService(slot, std::move(made));
        return service;
    }
    static std::size_t NewServiceSlot();
    void AddService(std::size_t slot, std::shared_ptr<void> service);

    static inline Engine* current = nullptr;

    Device& device;
    Vec2Int screenSize;
    std::vector<std::shared_ptr<void>> services;
    std::vector<std::size_t> creationOrder;
    bool isPaused = false;
    bool isQuitting = false;
};
