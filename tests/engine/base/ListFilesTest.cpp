// The asset libraries read their files in this order: it decides which of two entries of the same name is the one
// that a load error names as the first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/Xml.h"

namespace fs = std::filesystem;

TEST(ListFilesTest, SortsAsPathsDoNameByNameAndTakesOnlyItsExtension) {
    std::string pattern = (fs::temp_directory_path() / "brassmoor-files-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    // A name sorts before a longer one that it begins, so a folder's files come before a file named from it with a
    // dash or a dot, which sort before the separator in a path's text.
    for (const char* name : {"b/a/z.xml", "a.xml", "ab/a.xml", "a/c.txt", "a-b.xml", "a/b.xml"}) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << "<A/>";
    }
    const std::vector<fs::path> expected{root / "a/b.xml", root / "a-b.xml", root / "a.xml", root / "ab/a.xml",
                                         root / "b/a/z.xml"};
    EXPECT_EQ(ListFiles(root, ".xml"), expected);
    EXPECT_TRUE(ListFiles(root / "none", ".xml").empty());
    fs::remove_all(root);
}
