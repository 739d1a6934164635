/*
 * Reads and replaces whole files through POSIX calls. `Write` goes through its steps in a fixed
 * order: create the temporary file, write it, sync it, rename it, then sync the folder. Each step
 * first asks `Allows`, so a refusal takes the same path as a real error.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace {

// Owns one descriptor and closes it at the end of the scope, so the early returns below need no
// cleanup. Copying is off, as two owners would close the same number twice.
class Descriptor final {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

}  // namespace

Files& Files::Current() {
    return Engine::Current().Service<Files>();
}

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;

    std::string bytes(size, '\0');
    // One `read` may give fewer bytes than asked for, so this goes on until the measured size is
    // filled. A file that shrank meanwhile yields 0 early and gives nullopt; an empty one skips
    // the loop and gives an empty string.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.number, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        done += static_cast<size_t>(count);
    }
    return bytes;
}

void Files::Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::optional<fs::path> Files::SetAside(const fs::path& path, std::string_view label) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        // With the label "bad", "a.sav" becomes "a.sav.bad-1", or "a.sav.bad-2" if the first
        // exists.
        aside = fmt::format("{}.{}-{}", path.string(), label, ++number);
    } while (fs::exists(aside, error));
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    if (WriteSynced(temporary, bytes) && Allows(Step::Rename) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path.parent_path());
        failingPaths.erase(path);
        return true;
    }
    // Put together before `Remove`, whose system calls may change errno.
    const std::string message = fmt::format("Cannot write {}: {}\n", path.string(), std::strerror(errno));
    if (failingPaths.insert(path).second) std::fputs(message.c_str(), stderr);
    Remove(temporary);
    return false;
}

bool Files::Allows(Step step) const {
    if (!allowStep || allowStep(step)) return true;
    // `Write` puts errno in its message, so a refused step needs a reason too.
    errno = EIO;
    return false;
}

bool Files::WriteSynced(const fs::path& path, std::string_view bytes) const {
    std::error_code ignored;  // Opening the file fails next, and says why.
    fs::create_directories(path.parent_path(), ignored);
    if (!Allows(Step::Create)) return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;

    while (!bytes.empty()) {
        if (!Allows(Step::Write)) return false;
        const ssize_t count = write(file.number, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    // Without a sync before the rename, a power cut could leave the final name on a file whose
    // bytes never reached the disk.
    return Allows(Step::Sync) && fsync(file.number) == 0;
}

// Makes the rename itself last through a power cut. Should this fail, such a cut brings back the old file, whole.
void Files::SyncFolder(const fs::path& folder) const {
    if (!Allows(Step::SyncFolder)) return;
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) fsync(directory.number);
}
