/*
 * Reads the options of a run with CLI11, from the command line and from the first line of a
 * script. Both ways end in PlayOptions::Read, which binds the options to the fields of the object
 * it is called on, so several reads can be laid over each other: a later value replaces an earlier
 * one, while build flags add up. Bad values leave as exceptions, and only a call for help is
 * caught.
 */
#include "playtest/Options.h"

#include <CLI/CLI.hpp>

#include "engine/base/Xml.h"

namespace {

constexpr int kLargestSide = 8192;
constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int64_t kLatestStart = 200'000'000'000;

Vec2Int ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    Vec2Int size;
    // The cross is looked for first, as both halves are cut at it. Clamping must change nothing:
    // 0x100 would become 1x100, and so is refused.
    if (cross == text.npos || !ParseValue(text.substr(0, cross), size.x) ||
        !ParseValue(text.substr(cross + 1), size.y) || glm::clamp(size, 1, kLargestSide) != size) {
        throw CLI::ValidationError("--size", "must be like 1080x2160");
    }
    return size;
}

}  // namespace

std::optional<std::string> PlayOptions::Read(std::vector<std::string> arguments) {
    CLI::App commandLine("Runs the game without a window, as a script says. See docs/playtest.md.", "playtest");
    commandLine.add_option("script", script, "The script; - is standard input");
    commandLine.add_option("--data-dir", dataFolder, "Where the save lives (default: a fresh temporary folder)");
    commandLine.add_option("--seed", seed, "Of the random source");
    commandLine.add_option_function<std::string>(
        "--size", [this](const std::string& text) { size = ParseSize(text); }, "Of the screen, as WxH");
    commandLine.add_option("--start", startUnixSeconds, "The clock at launch, in Unix seconds")
        ->check(CLI::Range(std::int64_t{0}, kLatestStart));
    commandLine.add_option("--utc-offset", utcOffsetMinutes, "In minutes")
        ->check(CLI::Range(-kMinutesPerDay, kMinutesPerDay));
    commandLine.add_option("--language", language, "Of the device")
        ->check(CLI::IsMember({"en", "ko", "jp", "cn", "tw", "de", "fr", "pt", "es", "ru"}));
    std::vector<std::string> flags;
    // One value for each --flag; otherwise a script name that follows would be taken as another
    // flag.
    commandLine.add_option("--flag", flags, "A build flag, as NAME=VALUE")->allow_extra_args(false);
    commandLine.add_option("--assets", assetFolder, "Runs the engine alone on this folder")
        ->check(CLI::ExistingDirectory);

    // The parser takes its arguments from the back.
    std::ranges::reverse(arguments);
    try {
        commandLine.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        return commandLine.help();
    }
    // Put behind the flags of an earlier read: A=1 from the script and A=2 from the command line
    // are both kept, in that order.
    application.flags.insert(application.flags.end(), flags.begin(), flags.end());
    return std::nullopt;
}

void PlayOptions::ReadScriptLine(std::string_view scriptText) {
    // With no line break, the whole text is the first line.
    const std::vector<std::string_view> words = SplitWords(scriptText.substr(0, scriptText.find('\n')));
    // To Script::RunLine this line is a comment, so it does nothing more when the script runs.
    if (!words.empty() && words.front() == "#options") Read({words.begin() + 1, words.end()});
}
