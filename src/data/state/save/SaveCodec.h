// The bytes of the save file: the document's JSON, scrambled under the build's key, as the one character array of an
// MS-NRBF stream. The scramble only keeps idle eyes out; it is a file format, not a secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SaveCodec {

// The key that this build's files are written with.
std::string_view BuildKey();

// Both take and give UTF-8. Decoding gives nothing for bytes that encoding cannot have produced.
std::string Encode(std::string_view text, std::string_view key = BuildKey());
std::optional<std::string> Decode(std::string_view bytes, std::string_view key = BuildKey());
// The text as it stands inside the container.
std::string Scrambled(std::string text, std::string_view key = BuildKey());

}  // namespace SaveCodec
