/*
 * Holds the lines of a popup in three stages: Inits hides a line, SetShow gives it its place, and
 * Dramatic reveals its Highlight. The two derived types add the content, one with a single icon
 * and label, the other with lists.
 */
#include "ui/framework/widgets/UIItemIconNText.h"

#include "core/Util.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIItemIconNText);
REGISTER_COMPONENT(UIItemIconNTextMulti);

void UIRevealLine::Inits() {
    isShow = false;
    SetActive(false);
    Highlight->SetActive(false);
}

void UIRevealLine::SetShow() {
    isShow = true;
    SetActive(true);
}

// The result tells the caller whether there was a line to reveal, so that it can pass over unused
// ones.
bool UIRevealLine::Dramatic() {
    if (isShow) Highlight->SetActive(true);
    return isShow;
}

void UIRevealLine::Bind(Binder& bind) {
    bind.Field("Highlight", Highlight);
}

void UIItemIconNText::SetText(std::string_view value) {
    Label->SetText(value);
}

void UIItemIconNText::SetLabel(std::string_view key) {
    Label->SetLabel(key);
}

void UIItemIconNText::SetImage(const Sprite* sprite) {
    Icon->SetSprite(sprite);
}

void UIItemIconNText::Bind(Binder& bind) {
    // The base binds Highlight, which Inits and Dramatic use without a check.
    UIRevealLine::Bind(bind);
    bind.Field("Icon", Icon);
    bind.Field("Label", Label);
}

void UIItemIconNTextMulti::SetText(int index, std::string_view value) {
    if (!Util::OutOfRange(index, Texts)) Texts[index]->SetText(value);
}

void UIItemIconNTextMulti::SetImage(int index, const Sprite* sprite) {
    if (!Util::OutOfRange(index, Images)) Images[index]->SetSprite(sprite);
}

void UIItemIconNTextMulti::Bind(Binder& bind) {
    UIRevealLine::Bind(bind);
    bind.Field("Images", Images);
    bind.Field("Texts", Texts);
}
