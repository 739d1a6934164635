// The panel on the title screen of a test build, where a tester sets the build flags before the game loads.
#pragma once

#include "engine/scene/Component.h"

class Dropdown;
class Text;
class Toggle;
enum class SystemLanguage;

// One row: a switch, or a list of languages.
class CheatCard final : public Component {
public:
    // The row writes to the flag at once; nothing reads the flags before the game starts.
    void SetCard(std::string_view title, bool& flag);
    void SetCard(std::string_view title, SystemLanguage& flag);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Text> textTitle;
    Ref<Toggle> toggle;
    Ref<Dropdown> dropdown;
};

class TestModeManager final : public Component {
protected:
    void Bind(Binder& bind) override;
    void Start() override;

private:
    CheatCard* AddCheatCard() const;
    void StartGame();
    void CopyToClipboard();

    Ref<Node> inner;
    Ref<Node> cardPattern;
    // The install's id, for a tester to quote in a report.
    Ref<Text> tokenID;
};
