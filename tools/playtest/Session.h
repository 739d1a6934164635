// One run of playtest: a simulated device, the game launched on it, and a renderer once a line needs one.
#pragma once

#include <memory>

#include "engine/platform/FolderLock.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Node.h"
#include "playtest/Options.h"

class Renderer;
class Text;
class Window;

class Session final {
public:
    // Launches the game and runs its first frame.
    explicit Session(PlayOptions options);
    ~Session();

    const PlayOptions& Options() const { return options; }
    SimulatedDevice& GetDevice() { return device; }
    Engine& GetEngine() { return *engine; }

    // These fail once the game has quit.
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until the condition holds; false when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Quits, lets time pass and launches again on the same data folder.
    void Relaunch(double secondsAway);
    // Ends the game as the system does, with nothing more of it run, so that what it has not written is lost; a game
    // that has asked to quit finishes quitting first. Then as Relaunch.
    void Kill(double secondsAway);
    // Quits and launches another install, whose data folder is a new one inside the present one.
    void Reinstall(std::string_view folderName);
    // Puts a template in front of everything, in place of the last one shown.
    Node* Show(std::string_view templateName);
    // A screenshot wants every picture in its frame; a timed frame defers, as the running game does.
    Renderer& Draw(Atlas::Misses misses = Atlas::Misses::Rasterise);

    // Lays out the labels on screen, which is when their faults show, as drawing would.
    void CheckLabels();
    // What the game has stepped over, in all launches.
    const std::vector<std::string>& Problems();

    // While set, Step has it draw every frame, which also checks the labels.
    std::function<void()> drawFrame;

private:
    // A label that drawing would reach, with the sorting order that decides when it is drawn.
    struct ShownLabel {
        const Text* text;
        int order;
        // The sibling indices of its way down from the root, which sort labels in the order drawing walks the tree.
        std::vector<int> place;
    };

    void Launch();
    void Quit();
    // Whether drawing would reach the label, and at what sorting order: the walk of DrawList down to its node.
    static std::optional<int> ShownOrder(const Text& label);

    PlayOptions options;
    SimulatedDevice device;
    std::optional<FolderLock> lock;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Application> application;
    std::unique_ptr<Renderer> renderer;
    Ref<Node> showcase;
    std::uint64_t launches = 0;
    std::vector<std::string> problems;
    // Kept for its memory: the labels are gathered twice a second.
    std::vector<ShownLabel> shownLabels;
};
