// The text of all tables: for each schema a file <Schema>.tsv, or a folder <Schema>/ of such files read in path order.
// A file opens with a header of field names, `Key` first. Blank lines and lines that begin with '#' are skipped.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TableRow;

// Its message reads "file:line:column: what is wrong", the column counted in cells.
struct TableError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TableDocument final {
public:
    static TableDocument FromFolder(const std::filesystem::path& folder);

    void AddFile(const std::string& schema, std::string name, std::string text);

    // A schema without files has no rows. Throws TableError.
    void ForEachRow(std::string_view schema, const std::function<void(TableRow&)>& read) const;

private:
    struct File {
        std::string name;
        std::string text;
    };

    std::map<std::string, std::vector<File>, std::less<>> filesBySchema;
};
