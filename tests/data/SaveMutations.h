// Real saves, and single changes to them such as a damaged or edited file would hold, for the tests that bring the
// data layer or the whole game up on each. The tables must be loaded.
#pragma once

#include <fmt/format.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/LateGame.h"
#include "data/state/GameData.h"

namespace SaveMutations {

struct Document {
    std::string what;
    std::string json;
};

// A new game, a late one at stage 500, and the late one as each version of the layout would have it.
inline std::vector<Document> RealSaves() {
    constexpr int kLateStage = 500;
    std::vector<Document> saves;
    DataManager::NewGameData();
    DataManager::GameData().BringUp();
    saves.push_back({"a new game", DataManager::GameData().SaveToCloudJson()});

    DataManager::NewGameData();
    StartLateGame();
    StageData& stage = DataManager::StageData();
    stage.currentStage = stage.bestStage = kLateStage;
    const std::string late = DataManager::GameData().SaveToCloudJson();
    saves.push_back({"a late game", late});
    const std::string version = fmt::format("\"versionCode\":{}", GameData::VersionCode);
    for (int older = 1; older < GameData::VersionCode; ++older) {
        std::string json = late;
        json.replace(json.find(version), version.size(), fmt::format("\"versionCode\":{}", older));
        saves.push_back({fmt::format("a late game of version {}", older), json});
    }
    return saves;
}

// The end of the value that begins at `start`: a string, a number, or a whole record or list.
inline std::size_t ValueEnd(const std::string& json, std::size_t start) {
    if (json[start] == '"') {
        std::size_t end = start + 1;
        while (json[end] != '"') end += json[end] == '\\' ? 2 : 1;
        return end + 1;
    }
    int depth = 0;
    std::size_t end = start;
    for (bool inText = false; depth > 0 || inText || (json[end] != ',' && json[end] != '}' && json[end] != ']');
         ++end) {
        if (inText) {
            if (json[end] == '\\')
                ++end;
            else if (json[end] == '"')
                inText = false;
        } else if (json[end] == '"') {
            inText = true;
        } else if (json[end] == '{' || json[end] == '[') {
            ++depth;
        } else if (json[end] == '}' || json[end] == ']') {
            --depth;
        }
    }
    return end;
}

// Where the values of every field of that name begin.
inline std::vector<std::size_t> ValuesOf(const std::string& json, std::string_view name) {
    const std::string key = fmt::format("\"{}\":", name);
    std::vector<std::size_t> starts;
    for (std::size_t at = json.find(key); at != json.npos; at = json.find(key, at + 1))
        starts.push_back(at + key.size());
    return starts;
}

// Gives every field of that name the value that `change` makes of its old one; last first, so the places hold.
template <class Change>
std::string WithEvery(std::string json, std::string_view name, Change change) {
    const auto starts = ValuesOf(json, name);
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        const std::size_t end = ValueEnd(json, *start);
        json.replace(*start, end - *start, change(json.substr(*start, end - *start)));
    }
    return json;
}

// The names of the fields whose values begin with one of these characters.
inline std::set<std::string> FieldsStartingWith(const std::string& json, std::string_view firsts) {
    std::set<std::string> names;
    for (std::size_t colon = json.find("\":"); colon != json.npos; colon = json.find("\":", colon + 1)) {
        if (firsts.find(json[colon + 2]) == firsts.npos) continue;
        const std::size_t start = json.rfind('"', colon - 1) + 1;
        names.insert(json.substr(start, colon - start));
    }
    return names;
}

// One change at a time: every key replaced by a row that no table has (unless `withKeys` is off), every count made
// negative and huge, and every list emptied and multiplied.
inline std::vector<Document> Changes(const std::string& json, bool withKeys = true) {
    constexpr int kCopies = 50;
    std::vector<Document> changed;
    for (const char* key : {"Key", "costumeKey", "skinKey", "itemKey", "stoneKey"}) {
        if (!withKeys) break;
        const auto starts = ValuesOf(json, key);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            std::string text = json;
            text.replace(starts[i], ValueEnd(json, starts[i]) - starts[i], "\"150010201\"");
            changed.push_back({fmt::format("{} {} named anew", key, i), std::move(text)});
        }
    }
    for (const std::string& name : FieldsStartingWith(json, "-0123456789")) {
        for (const char* value : {"-1", "2147483647"}) {
            changed.push_back(
                {fmt::format("{} = {}", name, value), WithEvery(json, name, [&](auto) { return value; })});
        }
    }
    for (const std::string& name : FieldsStartingWith(json, "[")) {
        changed.push_back({name + " emptied", WithEvery(json, name, [](auto) { return "[]"; })});
        changed.push_back({name + " multiplied", WithEvery(json, name, [](const std::string& list) {
                               if (list == "[]") return list;
                               const std::string elements = list.substr(1, list.size() - 2);
                               std::string many = "[" + elements;
                               for (int i = 1; i < kCopies; ++i) many += "," + elements;
                               return many + "]";
                           })});
    }
    return changed;
}

}  // namespace SaveMutations
