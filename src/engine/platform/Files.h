// Whole-file reads, and writes that a crash or a full disk cannot tear: the bytes go to a temporary file, are synced,
// and only then take the old file's place.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class Files final {
public:
    enum class Step { Create, Write, Sync, Rename, SyncFolder };

    // The running engine's.
    static Files& Current();

    static std::optional<std::string> Read(const std::filesystem::path& path);
    static void Remove(const std::filesystem::path& path);
    // Renames a file to "<name>.<label>-N", N being the first number not taken. Gives the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view label);

    // False leaves the old file whole. A failure is said on standard error, once until that file is written again.
    bool Write(const std::filesystem::path& path, std::string_view bytes);

    // For tests: asked before every step of a write, and makes it fail by answering false.
    std::function<bool(Step)> allowStep;

private:
    bool Allows(Step step) const;
    bool WriteSynced(const std::filesystem::path& path, std::string_view bytes) const;
    void SyncFolder(const std::filesystem::path& folder) const;

    std::set<std::filesystem::path> failingPaths;
};
