/*
 * Answers from Linux's /proc files, the thread's processor clock and the file system, afresh at
 * each call.
 */
#include "engine/platform/Process.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

std::filesystem::path Process::ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::filesystem::path Process::FindAssetFolder() {
    // The climb ends before the root itself: from /opt/game/bin it tries there, then /opt/game,
    // then /opt.
    for (auto folder = ProgramFolder(); folder != folder.root_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets")) return folder / "assets";
    }
    throw std::runtime_error("there is no folder 'assets' beside or above " + ProgramFolder().string());
}

std::chrono::nanoseconds Process::ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Process::ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The counts are in pages: 25,600 resident pages of 4,096 bytes make 100 megabytes.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
