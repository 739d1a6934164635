// Where the operating system keeps the faces that the game draws with.
#pragma once

namespace SystemFonts {

struct Location {
    const char* path;
    int index;
    const char* package;
};

inline constexpr const char* kCjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

inline constexpr Location kMain{"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", 0, "fonts-mplus"};
// Each of these three also holds Hangul and Cyrillic.
inline constexpr Location kJapanese{kCjkCollection, 0, "fonts-noto-cjk"};
inline constexpr Location kSimplified{kCjkCollection, 2, "fonts-noto-cjk"};
inline constexpr Location kTraditional{kCjkCollection, 3, "fonts-noto-cjk"};

}  // namespace SystemFonts
