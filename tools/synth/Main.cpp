// synth SOURCE_FOLDER OUTPUT_FOLDER: renders every sound of the game to a WAV file.
#include <fmt/format.h>

#include "engine/audio/Wave.h"
#include "synth/Score.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: synth SOURCE_FOLDER OUTPUT_FOLDER");
    const std::filesystem::path output = argv[2];

    // All files are read before any sound is rendered, so a sound may use an instrument from a
    // file that comes later. When two instruments share a name, the one read last wins.
    Instruments instruments;
    std::vector<XmlElement> sounds;
    for (const auto& file : ListFiles(argv[1], ".xml")) {
        for (XmlElement& element : LoadXml(file).children) {
            if (element.tag == "Instrument") {
                // The voices are built here, so a bad attribute ends the run before a single WAV
                // is written.
                instruments[element.Require("name")] =
                    std::vector<Voice>(element.children.begin(), element.children.end());
            } else if (element.tag == "Effect" || element.tag == "Music") {
                sounds.push_back(std::move(element));
            } else {
                element.Fail("expected Instrument, Effect or Music");
            }
        }
    }

    std::filesystem::create_directories(output);
    // A sound that fails ends the loop by an exception, and the files written before it stay.
    for (const XmlElement& sound : sounds) {
        Wave::Write(output / (sound.Require("name") + ".wav"), RenderSound(sound, instruments));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
