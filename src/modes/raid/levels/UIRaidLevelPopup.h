// A picker of the current raid field's levels: those cleared, the next, and those still out of reach, in a list that
// grows by a hundred whenever its end is reached. A level within reach starts the raid at that level.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class RecyclingList;
class Text;

// XML: TextLevel, GoCurrent, GoComplete, GoDisable; a button whose click is OnButtonClick.
class UIRaidLevelCellFrame final : public Component {
public:
    void OnEnter(int newLevel);
    // The cell at the end, which stands for the levels still to load.
    void OnEnter(std::string_view text);

private:
    void Bind(Binder& bind) override;
    void OnButtonClick();

    Ref<Text> TextLevel;
    Ref<Node> GoCurrent, GoComplete, GoDisable;
    int level = 0;
};

// XML: ScrollView, a vertical RecyclingList whose pattern holds a UIRaidLevelCellFrame.
class UIRaidLevelScrollFrame final : public Component {
public:
    static constexpr int kCellsPerLoad = 100;

    void OnEnter();
    int CellNumber() const { return cellNumber; }

private:
    void Bind(Binder& bind) override;
    void Reload();
    void OnScroll();
    Routine LoadMore();

    Ref<RecyclingList> ScrollView;
    int cellNumber = 0;
    bool isLoading = false;
    bool isListening = false;
};

class UIRaidLevelPopup final : public UIBasePopup {
public:
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;

    Ref<UIRaidLevelScrollFrame> ScrollFrame;
};
