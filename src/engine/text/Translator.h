// The game's side of labels: the text that a key stands for, and the language it is in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/text/Vocabulary.h"

class Translator final {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    static Translator& Current();

    // Until the game connects a lookup, a key stands for itself.
    void Connect(Lookup newLookup);
    // Takes en, ko, jp, cn, tw, de, fr, pt, es or ru. Every label then asks for its text again.
    void SetLanguage(std::string_view language);
    // The words of the language's texts, by which labels are told to be in it; none lets any text pass, as English
    // must, being the language that literals are written in.
    void SetVocabulary(std::optional<Vocabulary> words) { vocabulary = std::move(words); }
    bool ChecksWords() const { return vocabulary.has_value(); }
    // The first word of a text as the player reads it that is not of the language, or empty.
    std::string Stranger(std::string_view text) const { return vocabulary ? vocabulary->Stranger(text) : ""; }

    std::string Translate(std::string_view key) const { return lookup ? lookup(key) : std::string(key); }
    // Grows whenever texts or faces may have changed.
    int Revision() const { return revision; }

    Signal<> changed;

private:
    void Revise();

    Lookup lookup;
    std::optional<Vocabulary> vocabulary;
    int revision = 1;
};
