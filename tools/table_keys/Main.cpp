// table_keys TABLE_FOLDER OUTPUT_FOLDER
//
// Writes one header a schema with a constant for each row key, so that code which names a missing row does not
// compile. A header is rewritten only when its keys change: editing a value recompiles nothing. Files in subfolders of
// a schema's folder hold rows that only other assets name, and get no constants.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

void CollectKeys(const fs::path& path, std::set<std::string>& keys) {
    if (path.extension() != ".tsv") return;
    std::ifstream file(path);
    bool isHeader = true;
    for (std::string line; std::getline(file, line);) {
        const std::string key = line.substr(0, line.find_first_of("\t\r"));
        if (key.empty() || key.starts_with('#')) continue;
        if (!isHeader) keys.insert(key);
        isHeader = false;
    }
}

std::set<std::string> KeysOf(const fs::path& fileOrFolder) {
    std::set<std::string> keys;
    if (fs::is_directory(fileOrFolder)) {
        for (const auto& entry : fs::directory_iterator(fileOrFolder)) CollectKeys(entry.path(), keys);
    } else {
        CollectKeys(fileOrFolder, keys);
    }
    return keys;
}

bool FitsAnIdentifier(const std::string& key) {
    return std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string HeaderText(const std::string& schema, const std::set<std::string>& keys) {
    std::string text = "// Generated from the " + schema + " table.\n";
    text += "#pragma once\n\n#include <string_view>\n\nnamespace TableKeys {\n";
    for (const std::string& key : keys) {
        if (!FitsAnIdentifier(key)) continue;
        // With the length given, the compiler need not count every key in every file that includes the header.
        text += "inline constexpr std::string_view " + schema + "_" + key;
        text += "{\"" + key + "\", " + std::to_string(key.size()) + "};\n";
    }
    return text + "}  // namespace TableKeys\n";
}

bool WriteIfChanged(const fs::path& path, const std::string& text) {
    std::ifstream old(path);
    if (std::string(std::istreambuf_iterator<char>(old), {}) == text) return true;
    return (std::ofstream(path) << text).flush().good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: table_keys TABLE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path output = argv[2];
    fs::create_directories(output);
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        if (!entry.is_directory() && entry.path().extension() != ".tsv") continue;
        const std::string schema = entry.path().stem();
        const fs::path header = output / (schema + ".h");
        if (!WriteIfChanged(header, HeaderText(schema, KeysOf(entry.path())))) {
            std::cerr << "table_keys: cannot write " << header << "\n";
            return 1;
        }
    }
}
