// A button that opens a list of options to choose one from.
//
// XML: descendants "Caption" (a Text) and "List", whose first child is the pattern for an option: a Button with a Text
// in it. Make the list a Column, and give it an order that lifts it over its neighbours. change="Action" takes an int.
#pragma once

#include "engine/ui/Button.h"

class Text;

class Dropdown final : public Button {
public:
    // Keeps the chosen index if there is still such an option, and reports no change.
    void SetOptions(std::vector<std::string> newOptions);
    const std::vector<std::string>& Options() const { return options; }

    int Value() const { return value; }
    // Clamped to the options; reports a change, as a choice does.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> onValueChanged;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnDisable() override { Close(); }

private:
    void Update() override;
    void Choose(int index);
    void Close();

    Ref<Text> caption;
    Ref<Node> list;
    std::vector<std::string> options;
    int value = 0;
};
