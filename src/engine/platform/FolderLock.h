// Keeps a second running game out of a data folder. The system lets go of it when the process ends, however it ends.
#pragma once

#include <filesystem>

class FolderLock final {
public:
    // Creates the folder if need be. Throws when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};
