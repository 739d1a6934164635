#include "engine/base/Diagnostics.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace {
// A fault that names a changing value must not fill the memory of a game left running.
constexpr std::size_t kMaxProblems = 500;

struct ProblemList {
    std::vector<std::string> problems;
};
}  // namespace

void Diagnostics::ReportMissing(std::string_view kind, std::string_view name) {
    Report(fmt::format("missing {}: {}", kind, name));
}

void Diagnostics::Report(std::string problem) {
    auto& problems = Engine::Current().Service<ProblemList>().problems;
    if (problems.size() < kMaxProblems && std::ranges::find(problems, problem) == problems.end()) {
        problems.push_back(std::move(problem));
    }
}

const std::vector<std::string>& Diagnostics::Problems() {
    return Engine::Current().Service<ProblemList>().problems;
}
