// The lines of a reward popup, which it fills first and then reveals one by one.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct Sprite;

// A shown line takes its room at once; what it holds appears with its child Highlight.
class UIRevealLine : public Component {
public:
    void Inits();
    void SetShow();
    bool IsShow() const { return isShow; }
    // False, and nothing happens, for a line that is not shown.
    bool Dramatic();

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Node> Highlight;
    bool isShow = false;
};

// XML: descendants Icon and Label.
class UIItemIconNText final : public UIRevealLine {
public:
    void SetText(std::string_view value);
    // The text of a localisation key, which follows a change of language.
    void SetLabel(std::string_view key);
    void SetImage(const Sprite* sprite);

private:
    void Bind(Binder& bind) override;

    Ref<Image> Icon;
    Ref<Text> Label;
};

// XML: the lists Images and Texts. An index outside them is ignored.
class UIItemIconNTextMulti final : public UIRevealLine {
public:
    void SetText(int index, std::string_view value);
    void SetImage(int index, const Sprite* sprite);

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<Image>> Images;
    std::vector<Ref<Text>> Texts;
};
