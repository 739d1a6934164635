// The save on disk, and copies of it by age beside it. A file that cannot be read, or that holds a document the game
// cannot play, is never overwritten: it is renamed aside, and the game goes on from the youngest copy that can be.
//
// A copy takes only what has played a while without fault, and each older copy takes the one before it only once that
// is a whole age step younger, so that no single bad document, crash loop or slow corruption can reach them all.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"

struct UserData;

class SaveFile final {
public:
    // The copies, youngest first: the file's extension, and how much younger the copy before it must be to be taken.
    struct Copy {
        std::string_view extension;
        TimeSpan step;
    };
    static constexpr int kCopyIntervalMinutes = 3;
    static constexpr std::array kCopies{
        Copy{"bak", TimeSpan(kCopyIntervalMinutes* TimeSpan::kTicksPerMinute)},
        Copy{"10min.bak", TimeSpan(10 * TimeSpan::kTicksPerMinute)},
        Copy{"hour.bak", TimeSpan(TimeSpan::kTicksPerHour)},
        Copy{"day.bak", TimeSpan(TimeSpan::kTicksPerDay)},
    };
    static constexpr int kCopyCount = static_cast<int>(kCopies.size());

    // What a start had to do without: told to the player once the game is on screen.
    struct Recovery {
        std::optional<int> copy;                       // The copy that the game goes on from; none when it begins anew.
        TimeSpan age;                                  // How long ago that copy was last played.
        std::vector<std::filesystem::path> keptAside;  // Where the files that could not be read are now.
    };

    // The running engine's.
    static SaveFile& Current();
    static std::filesystem::path Path();
    static std::filesystem::path CopyPath(int copy = 0);

    // Nothing for a text that is not the JSON of a started game that these tables can play.
    static std::optional<UserData> ParseCloudText(std::string_view json);

    // The save, or else the youngest copy that can be read, or else a new document.
    UserData Load();
    void Save(const UserData& document);
    void Delete();

    // Has the next save refresh the youngest copy, however fresh that is.
    void ExpireCopy() { isCopyDue = true; }
    // What the last Load had to do without, once; nothing when it read the save, or found no file at all.
    std::optional<Recovery> TakeRecovery() { return std::exchange(recovery, {}); }

private:
    std::optional<UserData> LoadOrSetAside(const std::filesystem::path& path, Recovery& missed);
    void RefreshCopies(std::string_view bytes, const UserData& document);
    void LearnCopyTimes();
    // Whether a copy's bytes load: those this run has seen load, with the same tables, are not parsed again.
    bool CopyLoads(int copy, std::string_view bytes);
    void NoteLoading(int copy, std::string_view bytes);

    // The next document's text is given room for the last one's length and a sixteenth more.
    static constexpr size_t kRoomDivisor = 16;
    size_t lastJsonBytes = 0;
    std::optional<DateTime> copyTime;  // When the youngest copy was last refreshed in this run.
    bool isCopyDue = false;
    bool isUnreadableFileInTheWay = false;
    std::optional<Recovery> recovery;
    // The latest moment that each copy's document has seen, once read; none for a copy that is missing or unreadable.
    std::array<std::optional<DateTime>, kCopyCount> copyTimes{};
    bool areCopyTimesKnown = false;
    // The bytes of each copy as this run last saw them load, and the tables they loaded with (a copy moves on
    // unchanged, and parsing it again took as long as building the document three times).
    std::array<std::string, kCopyCount> loadingBytes{};
    unsigned loadingTables = 0;
};
