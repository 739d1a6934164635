// Starting and stopping routines. Components have shorthands for those that their node owns.
#pragma once

#include <string_view>

#include "engine/routines/Routine.h"

class Object;

enum class Segment { Update, EndOfFrame };

struct RoutineOptions {
    // The routine dies with its owner. Deactivating or despawning the owner does not stop it.
    const Object* owner = nullptr;
    // Any number of routines may share a tag.
    std::string_view tag;
    Segment segment = Segment::Update;
    bool survivesKillAll = false;
};

// A routine may kill itself: it runs on to its next wait and is not resumed.
namespace Routines {
// Runs up to the first wait before it returns.
RoutineHandle Run(Routine routine, const RoutineOptions& options = {});
inline RoutineHandle Run(Routine routine, std::string_view tag) {
    return Run(std::move(routine), {.tag = tag});
}

// Whoever owns them.
void Kill(std::string_view tag);
void Kill(const Object* owner);
void Kill(const Object* owner, std::string_view tag);
void KillAll();

int Count();
}  // namespace Routines
