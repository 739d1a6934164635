// Any JSON text as a file in the save's format, named by a key. The game's own save goes through SaveFile.
#include "data/state/GameData.h"
#include "data/state/save/SaveCodec.h"
#include "data/state/save/SaveFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace {

std::string FileName(std::string_view key) {
    return std::string(key) + ".bin";
}

bool Write(const std::filesystem::path& path, std::string_view json) {
    // Empty text is refused before the file is touched, so an existing file stays as it was and
    // the caller gets false.
    return !json.empty() && Files::Current().Write(path, SaveCodec::Encode(json));
}

}  // namespace

std::string GameData::GetFileFullPath(std::string_view key) {
    return Device::Current().DataFolder() / FileName(key);
}

bool GameData::SaveFileJson(std::string_view key, std::string_view json) {
    return Write(GetFileFullPath(key), json);
}

std::optional<std::string> GameData::LoadFileJson(std::string_view key) {
    const auto bytes = Files::Read(GetFileFullPath(key));
    // An unreadable file gives no value, and so does content that the codec cannot decode.
    return bytes ? SaveCodec::Decode(*bytes) : std::nullopt;
}

void GameData::DeleteData(std::string_view key) {
    // The game's own save is deleted by its owner, SaveFile, rather than by removing the path
    // here.
    if (key == KEY_USER) return SaveFile::Current().Delete();
    Files::Remove(GetFileFullPath(key));
}

bool GameData::LoadFromCloud(std::string_view json) {
    // The text must parse before it is written, so text that fails leaves the current save alone.
    return SaveFile::ParseCloudText(json) && SaveFileJson(KEY_USER, json);
}

bool GameData::SaveExport() const {
    // Goes to the asset folder, apart from the data folder that holds the live save.
    return Write(Device::Current().AssetFolder() / FileName(KEY_USER), SaveToCloudJson());
}

std::string GameData::GetFileJsonExport() const {
    return SaveCodec::Scrambled(SaveToCloudJson());
}
