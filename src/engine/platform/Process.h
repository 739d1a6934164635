// What the operating system knows about this running program.
#pragma once

#include <chrono>
#include <filesystem>

namespace Process {

std::filesystem::path ProgramFolder();
// The folder "assets" beside the program or in a folder above it. Throws when there is none.
std::filesystem::path FindAssetFolder();
// The processor time that this thread has used, which other programs' load does not add to.
std::chrono::nanoseconds ThreadTime();
double ResidentMegabytes();

}  // namespace Process
