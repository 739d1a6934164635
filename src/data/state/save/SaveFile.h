// The save on disk, and a known good copy beside it. A file that cannot be read is never overwritten: it is renamed
// aside, and the game goes on from the copy.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/DateTime.h"

struct UserData;

class SaveFile final {
public:
    static constexpr int kCopyIntervalMinutes = 3;

    // The running engine's.
    static SaveFile& Current();
    static std::filesystem::path Path();
    static std::filesystem::path CopyPath();

    // Nothing for a text that is not the JSON of a started game.
    static std::optional<UserData> ParseCloudText(std::string_view json);

    // The save, or else its copy, or else a new document.
    UserData Load();
    void Save(const UserData& document);
    void Delete();

    // Has the next save refresh the copy, however fresh that is.
    void ExpireCopy() { copyTime.reset(); }

private:
    std::optional<UserData> LoadOrSetAside(const std::filesystem::path& path);

    std::optional<DateTime> copyTime;
    bool isUnreadableFileInTheWay = false;
};
