#include "data/state/save/SaveFile.h"

#include <fmt/format.h>

#include "core/time/UnbiasedTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/save/SaveCheck.h"
#include "data/state/save/SaveCodec.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/serial/Archive.h"

namespace fs = std::filesystem;

namespace {

std::optional<UserData> ParseJson(std::string_view json, std::string* error) {
    UserData document;
    std::string reason;
    if (!Archive::FromJson(json, document, &reason)) {
        if (error) *error = reason;
        return std::nullopt;
    }
    if (!SaveCheck::HasProgress(document)) {
        if (error) *error = "it holds no game";
        return std::nullopt;
    }
    if (auto problem = SaveCheck::Problem(document)) {
        if (error) *error = std::move(*problem);
        return std::nullopt;
    }
    return document;
}

// The document as the game would play it, or nothing.
std::optional<UserData> Parse(std::string_view bytes, std::string* error = nullptr) {
    if (bytes.size() > SaveCheck::kMostFileBytes) {
        if (error) *error = fmt::format("it is {} bytes long", bytes.size());
        return std::nullopt;
    }
    const auto json = SaveCodec::Decode(bytes);
    if (!json) {
        if (error) *error = "not a save file";
        return std::nullopt;
    }
    return ParseJson(*json, error);
}

// The latest moment that a document has seen, on its own clock; older documents have only their stamps.
DateTime LastSeen(const UserData& document) {
    return std::max({DateTime(document.latestTime), DateTime(document.playTime), DateTime(document.offlineTime)});
}

// How long ago a document was last played, on the clock that it was played by.
TimeSpan Age(const UserData& document) {
    const DateTime now = UnbiasedTime::Instance()->Now() + document.localTimeOffset.AsSpan();
    return std::max(now - LastSeen(document), TimeSpan());
}

}  // namespace

SaveFile& SaveFile::Current() {
    return Engine::Current().Service<SaveFile>();
}

fs::path SaveFile::Path() {
    return GameData::GetFileFullPath(GameData::KEY_USER);
}

fs::path SaveFile::CopyPath(int copy) {
    return Path().replace_extension(kCopies[copy].extension);
}

std::optional<UserData> SaveFile::ParseCloudText(std::string_view json) {
    return ParseJson(json, nullptr);
}

UserData SaveFile::Load() {
    copyTime = UnbiasedTime::Instance()->Now();
    isCopyDue = false;
    isUnreadableFileInTheWay = false;
    areCopyTimesKnown = false;
    loadingBytes = {};

    Recovery missed;
    auto document = LoadOrSetAside(Path(), missed);
    // A missing save also falls back on a copy: the last run may have ended just after setting it aside.
    for (int copy = 0; !document && copy < kCopyCount; ++copy) {
        document = LoadOrSetAside(CopyPath(copy), missed);
        if (document) {
            missed.copy = copy;
            missed.age = Age(*document);
        }
    }
    // A first start finds nothing, and has nothing to be told.
    recovery.reset();
    if (missed.copy || !missed.keptAside.empty()) recovery = std::move(missed);
    return document ? std::move(*document) : UserData();
}

std::optional<UserData> SaveFile::LoadOrSetAside(const fs::path& path, Recovery& missed) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return std::nullopt;

    std::string reason = "it cannot be read";
    // One far too long is not even read, so that it takes neither the memory nor the time.
    const auto size = fs::file_size(path, error);
    if (error || size > SaveCheck::kMostFileBytes) {
        reason = error ? error.message() : fmt::format("it is {} bytes long", size);
    } else if (const auto bytes = Files::Read(path)) {
        if (auto document = Parse(*bytes, &reason)) return document;
    }
    const auto aside = Files::SetAside(path, "unreadable");
    if (aside) missed.keptAside.push_back(*aside);
    isUnreadableFileInTheWay |= !aside && path == Path();
    fmt::print(stderr, "Cannot use {} ({}); {}\n", path.string(), reason,
               aside ? "it is kept as " + aside->string() : "it cannot be moved, so this run will not be saved");
    return std::nullopt;
}

void SaveFile::Save(const UserData& document) {
    if (isUnreadableFileInTheWay) return;
    // Saved every few seconds, and about as long as the last time.
    const std::string json = Archive::ToJson(document, lastJsonBytes + lastJsonBytes / kRoomDivisor);
    lastJsonBytes = json.size();
    const std::string bytes = SaveCodec::Encode(json);
    if (!Files::Current().Write(Path(), bytes)) return;

    const DateTime now = UnbiasedTime::Instance()->Now();
    if (!isCopyDue && copyTime && now < copyTime->AddMinutes(kCopyIntervalMinutes)) return;
    isCopyDue = false;
    copyTime = now;
    // The copies are the last resort, so they take only what has been seen to load, and what holds a game.
    if (const auto loaded = Parse(bytes)) RefreshCopies(bytes, *loaded);
}

bool SaveFile::CopyLoads(int copy, std::string_view bytes) {
    const auto& known = loadingBytes[copy];
    if (loadingTables == DataManager::Instance()->TableLoads() && !known.empty() && known == bytes) return true;
    return Parse(bytes).has_value();
}

void SaveFile::NoteLoading(int copy, std::string_view bytes) {
    const unsigned tables = DataManager::Instance()->TableLoads();
    if (std::exchange(loadingTables, tables) != tables) loadingBytes = {};
    loadingBytes[copy] = bytes;
}

void SaveFile::RefreshCopies(std::string_view bytes, const UserData& document) {
    LearnCopyTimes();
    // The oldest copy that is due, when it is missing or the one before it has become a whole step younger. It and all
    // younger copies move one place older, so each document moves on by one copy at a refresh, and no two copies
    // hold the same one.
    int due = 0;
    for (int copy = kCopyCount - 1; copy > 0 && due == 0; --copy) {
        const auto& younger = copyTimes[copy - 1];
        if (younger && (!copyTimes[copy] || *younger - *copyTimes[copy] >= kCopies[copy].step)) due = copy;
    }
    for (int copy = due; copy > 0; --copy) {
        const auto youngerBytes = Files::Read(CopyPath(copy - 1));
        if (youngerBytes && CopyLoads(copy - 1, *youngerBytes) &&
            Files::Current().Write(CopyPath(copy), *youngerBytes)) {
            copyTimes[copy] = copyTimes[copy - 1];
            NoteLoading(copy, *youngerBytes);
        }
    }
    if (Files::Current().Write(CopyPath(0), bytes)) {
        copyTimes[0] = LastSeen(document);
        NoteLoading(0, bytes);
    }
}

void SaveFile::LearnCopyTimes() {
    if (std::exchange(areCopyTimesKnown, true)) return;
    for (int copy = 0; copy < kCopyCount; ++copy) {
        const auto bytes = Files::Read(CopyPath(copy));
        const auto document = bytes ? Parse(*bytes) : std::nullopt;
        copyTimes[copy] = document ? std::optional(LastSeen(*document)) : std::nullopt;
        if (document) NoteLoading(copy, *bytes);
    }
}

void SaveFile::Delete() {
    // The copies go first: left alone, any of them would bring the game back.
    for (int copy = kCopyCount - 1; copy >= 0; --copy) Files::Remove(CopyPath(copy));
    Files::Remove(Path());
    areCopyTimesKnown = false;
    loadingBytes = {};
    ExpireCopy();
}
