// Whether a document that decodes is one the game can play, judged against the tables before anything uses it. A bit
// flipped in a row key, an edited list of a million stones or a nickname of megabytes would otherwise crash the game,
// or stall every start and every save; such a document is treated as unreadable, and the game goes on from a copy.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct UserData;

namespace SaveCheck {

// No save of a real game comes near this; a file above it is not read at all.
constexpr std::size_t kMostFileBytes = 8 << 20;

// Why the game cannot play the document, or nothing when it can. A count that an edit made negative is no reason:
// it is raised to 0 on the way, as nothing could have spent below nothing.
std::optional<std::string> Problem(UserData& document);

// A started game. One that is not holds no progress, and never takes the place of a copy that does.
bool HasProgress(const UserData& document);

}  // namespace SaveCheck
