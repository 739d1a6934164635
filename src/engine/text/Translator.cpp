/*
 * Passes changes of lookup or language on to labels.
 */
#include "engine/text/Translator.h"

#include "engine/Engine.h"
#include "engine/text/Fonts.h"

Translator& Translator::Current() {
    return Engine::Current().Service<Translator>();
}

void Translator::Connect(Lookup newLookup) {
    lookup = std::move(newLookup);
    Revise();
}

void Translator::SetLanguage(std::string_view language) {
    Engine::Current().Service<Fonts>().SetLanguage(language);
    Revise();
}

void Translator::Revise() {
    // The number grows before the signal, so listeners already see the new revision.
    ++revision;
    changed();
}
