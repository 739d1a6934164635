// Plays the game without a window, as fast as it can, by a script.
#include <fstream>
#include <iostream>

#include "playtest/Script.h"
#include "playtest/Session.h"

namespace {

std::string ReadScript(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("name a script, or - for standard input (see --help)");
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream file(name);
    if (!file) throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    PlayOptions given;
    if (const std::optional<std::string> help = given.Read(arguments)) {
        std::cout << *help;
        return EXIT_SUCCESS;
    }
    const std::string script = ReadScript(given.script);

    // The command line is read last, and so wins over the script's own options.
    PlayOptions options;
    options.ReadScriptLine(script);
    options.Read(arguments);
    Session session(options);
    return Script::Run(session, script, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
