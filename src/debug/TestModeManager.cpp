/*
 * Builds the tester's panel by cloning one pattern card for each setting and tying the clone to a
 * field of the global data. A change in a card's control goes straight into that field through a
 * captured reference, so there is no apply step. StartGame then hands over to the title manager
 * and switches the panel off.
 */
#include "debug/TestModeManager.h"

#include "data/GlobalData.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "flow/title/TitleManager.h"

REGISTER_COMPONENT(CheatCard);
REGISTER_COMPONENT(TestModeManager);

namespace {
struct NamedLanguage {
    std::string_view name;
    SystemLanguage language;
};

// The order here is the order in the dropdown. A language left out can still be shown as the
// present one, but under the name Unknown.
constexpr NamedLanguage kLanguages[] = {
    {"Korean", SystemLanguage::Korean},
    {"English", SystemLanguage::English},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"Russian", SystemLanguage::Russian},
    {"Japanese", SystemLanguage::Japanese},
    {"French", SystemLanguage::French},
    {"German", SystemLanguage::German},
    {"Portuguese", SystemLanguage::Portuguese},
    {"Spanish", SystemLanguage::Spanish},
};
}  // namespace

// Ties a switch to a flag. The handler keeps a reference, so the flag must outlive the card. Call
// it once per card: a second call would add another handler, and the first flag would go on being
// written too.
void CheatCard::SetCard(std::string_view title, bool& flag) {
    textTitle->SetText(title);
    toggle->SetActive(true);
    // The state is set before the handler is added, so showing the present value does not run this
    // card's own write.
    toggle->SetOn(flag);
    toggle->onValueChanged.Add([&flag](bool isOn) { flag = isOn; });
}

void CheatCard::SetCard(std::string_view title, SystemLanguage& flag) {
    // The present language heads the list, and stands in its own place as well.
    std::vector<NamedLanguage> options(std::begin(kLanguages), std::end(kLanguages));
    // Searches by the language member and gives the array's end when the present language is not
    // listed.
    const auto* current = std::ranges::find(kLanguages, flag, &NamedLanguage::language);
    // With English present, the options run English, Korean, English and so on: index 0 and index
    // 2 both stand for English, and every listed language sits one place later than in kLanguages.
    options.insert(options.begin(), {current == std::end(kLanguages) ? "Unknown" : current->name, flag});
    std::vector<std::string> names;
    for (const NamedLanguage& option : options) names.emplace_back(option.name);

    textTitle->SetText(title);
    dropdown->SetActive(true);
    dropdown->SetOptions(std::move(names));
    // The options are copied into the handler because the local vector ends with this call. Names
    // and options were built in the same order, so the dropdown's index fits both.
    dropdown->onValueChanged.Add([&flag, options](int index) { flag = options[index].language; });
}

void CheatCard::Bind(Binder& bind) {
    bind.Field("textTitle", textTitle);
    bind.Field("toggle", toggle);
    bind.Field("dropdown", dropdown);
}

void TestModeManager::Bind(Binder& bind) {
    bind.Field("inner", inner);
    bind.Field("CheatCard", cardPattern);
    bind.Field("tokenID", tokenID);
    bind.Action("CopyToClipboard", &TestModeManager::CopyToClipboard);
    bind.Action("StartGame", &TestModeManager::StartGame);
}

void TestModeManager::Start() {
    ScriptableGlobalData& data = GlobalData::Data();
    inner->SetActive(data.IsTestMode);
    // Outside test mode no card is made, so this panel leaves the flags as they are.
    if (!data.IsTestMode) return;
    // SetCard keeps a reference into the global data, which is why data is taken by reference
    // above; a local copy would swallow the tester's changes.
    AddCheatCard()->SetCard("IsDestroyData", data.IsDestroyData);
    AddCheatCard()->SetCard("IsShowTutorial", data.IsShowTutorial);
    AddCheatCard()->SetCard("IsContentLock", data.IsContentLock);
    AddCheatCard()->SetCard("IsShowPrologue", data.IsShowPrologue);
    AddCheatCard()->SetCard("IsGuidCheck", data.IsGuidCheck);
    AddCheatCard()->SetCard("ForceLanguage", data.ForceLanguage);
    tokenID->SetText(GlobalData::Guid());
}

CheatCard* TestModeManager::AddCheatCard() const {
    // The clone goes under the pattern's own parent, so it is laid out beside it, and is then
    // switched on in case the pattern itself is kept hidden.
    Node* card = cardPattern->Clone(cardPattern->Parent());
    card->SetActive(true);
    return card->GetComponent<CheatCard>();
}

void TestModeManager::StartGame() {
    TitleManager::Instance()->StartGame();
    SetActive(false);
}

void TestModeManager::CopyToClipboard() {
    Device::Current().SetClipboard(tokenID->GetText());
}
