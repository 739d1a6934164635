/*
 * Gathers table texts by schema and feeds their rows to a reader. `FromFolder` loads the files
 * into memory through `AddFile`; `ForEachRow` parses them anew at each call, and the first flaw
 * ends it with a `TableError`.
 */
#include "data/tables/TableDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "data/tables/TableRow.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

TableDocument TableDocument::FromFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw TableError(fmt::format("{}: no such folder", folder.string()));

    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".tsv") paths.push_back(entry.path());
    }
    // Directory iteration has no set order, and the order of rows matters to lookups that take the
    // first match.
    std::ranges::sort(paths);

    TableDocument document;
    for (const fs::path& path : paths) {
        auto text = Files::Read(path);
        if (!text) throw TableError(fmt::format("{}: cannot be read", path.string()));
        // The first path part names the schema: `Quest.tsv` and `Quest/daily.tsv` both give
        // `Quest`.
        const std::string schema = path.lexically_relative(folder).begin()->stem();
        document.AddFile(schema, path.string(), std::move(*text));
    }
    return document;
}

void TableDocument::AddFile(const std::string& schema, std::string name, std::string text) {
    filesBySchema[schema].push_back({std::move(name), std::move(text)});
}

void TableDocument::ForEachRow(std::string_view schema, const std::function<void(TableRow&)>& read) const {
    const auto files = filesBySchema.find(schema);
    if (files == filesBySchema.end()) return;

    // Shared by the schema's files, so a key may not recur in another file either.
    std::unordered_set<std::string_view> keys;
    for (const File& file : files->second) {
        TableRow row(file.name, file.text);
        while (row.Next()) {
            if (!keys.insert(row.Key()).second) row.Fail(0, fmt::format("the key \"{}\" is used twice", row.Key()));
            read(row);
            row.CheckEveryColumnIsKnown();
        }
    }
}
