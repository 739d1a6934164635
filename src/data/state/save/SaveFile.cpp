#include "data/state/save/SaveFile.h"

#include <fmt/format.h>

#include "core/time/UnbiasedTime.h"
#include "data/state/GameData.h"
#include "data/state/save/SaveCodec.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/serial/Archive.h"

namespace fs = std::filesystem;

namespace {

std::optional<UserData> Parse(std::string_view bytes, std::string* error = nullptr) {
    const auto json = SaveCodec::Decode(bytes);
    UserData document;
    if (!json || !Archive::FromJson(*json, document, error)) return std::nullopt;
    return document;
}

}  // namespace

SaveFile& SaveFile::Current() {
    return Engine::Current().Service<SaveFile>();
}

fs::path SaveFile::Path() {
    return GameData::GetFileFullPath(GameData::KEY_USER);
}

fs::path SaveFile::CopyPath() {
    return Path().replace_extension("bak");
}

std::optional<UserData> SaveFile::ParseCloudText(std::string_view json) {
    UserData document;
    if (!Archive::FromJson(json, document) || !document.isStart) return std::nullopt;
    return document;
}

UserData SaveFile::Load() {
    ExpireCopy();
    isUnreadableFileInTheWay = false;
    // A missing save also falls back on the copy: the last run may have ended just after setting it aside.
    auto document = LoadOrSetAside(Path());
    if (!document) document = LoadOrSetAside(CopyPath());
    return document ? std::move(*document) : UserData();
}

std::optional<UserData> SaveFile::LoadOrSetAside(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return std::nullopt;

    std::string reason = "not a save file";
    if (const auto bytes = Files::Read(path)) {
        if (auto document = Parse(*bytes, &reason)) return document;
    }
    const auto aside = Files::SetAside(path, "unreadable");
    isUnreadableFileInTheWay |= !aside;
    fmt::print(stderr, "Cannot read {} ({}); {}\n", path.string(), reason,
               aside ? "it is kept as " + aside->string() : "it cannot be moved, so this run will not be saved");
    return std::nullopt;
}

void SaveFile::Save(const UserData& document) {
    if (isUnreadableFileInTheWay) return;
    const std::string bytes = SaveCodec::Encode(Archive::ToJson(document));
    if (!Files::Current().Write(Path(), bytes)) return;

    const DateTime now = UnbiasedTime::Instance()->Now();
    if (copyTime && now < copyTime->AddMinutes(kCopyIntervalMinutes)) return;
    copyTime = now;
    // The copy is the last resort, so it takes only what has been seen to load.
    if (Parse(bytes)) Files::Current().Write(CopyPath(), bytes);
}

void SaveFile::Delete() {
    // The copy goes first: left alone, it would bring the game back.
    Files::Remove(CopyPath());
    Files::Remove(Path());
    ExpireCopy();
}
