/*
 * Keeps the preferences as a list of key and value strings, read from preferences.json when the
 * store is made and held in memory from then on. Lookups search the list, and each change rewrites
 * the whole file. Integers are stored as their decimal text and pass through the string functions.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/serial/Archive.h"

namespace {

struct Entry final {
    std::string key;
    std::string value;

    void Serialize(Archive& archive) {
        archive.Field("key", key);
        archive.Field("value", value);
    }
};

struct Store final {
    Store() {
        const auto text = Files::Read(path);
        // A missing file simply leaves the list empty. One that does not parse is moved aside
        // rather than overwritten by the next Flush, and whatever was read from it before the
        // error is dropped.
        if (!text || Archive::FromJson(*text, entries)) return;
        entries.clear();
        Files::SetAside(path, "unreadable");
    }

    static Store& Current() { return Engine::Current().Service<Store>(); }

    // The pointer leads into the vector, so it holds only until an entry is added or erased.
    Entry* Find(std::string_view key) {
        const auto found = std::ranges::find(entries, key, &Entry::key);
        return found == entries.end() ? nullptr : &*found;
    }

    void Flush() const { Files::Current().Write(path, Archive::ToJson(entries)); }

    const std::filesystem::path path = Device::Current().DataFolder() / "preferences.json";
    std::vector<Entry> entries;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store::Current().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    int value = fallback;
    // On text that is no number or does not fit an int, from_chars leaves the value alone, so the
    // fallback stands, as it does for an absent key's empty text.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Entry* entry = Store::Current().Find(key);
    return entry ? entry->value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store& store = Store::Current();
    if (Entry* entry = store.Find(key)) {
        entry->value = value;
    } else {
        store.entries.push_back({std::string(key), std::string(value)});
    }
    store.Flush();
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Store::Current();
    if (std::erase_if(store.entries, [key](const Entry& entry) { return entry.key == key; }) > 0) store.Flush();
}
