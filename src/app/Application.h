// The game as a whole: it wires the layers together on a fresh engine and starts the first scene. The game's own
// program and playtest both begin here.
#pragma once

#include <string>
#include <vector>

class Engine;

struct ApplicationOptions {
    // Build flags to change, each as NAME=VALUE. Fault=NAME makes a local service fail.
    std::vector<std::string> flags;
    // The first scene; a developer may open one of the developer scenes, such as "BalanceTest", in its place.
    std::string firstScene = "Title";
};

class Application final {
public:
    // Throws for an unknown flag or broken data.
    Application(Engine& engine, const ApplicationOptions& options);
};
