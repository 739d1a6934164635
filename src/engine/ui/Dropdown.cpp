/*
 * Fills a list with clones of its first child, one for each option, and shows or hides it on
 * clicks. Clicking a clone closes the list and calls SetValue, which reports a change after Choose
 * has clamped the index and set the caption. SetOptions calls Choose directly and so stays silent.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Dropdown);

void Dropdown::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Field("Caption", caption);
    bind.Field("List", list);
    const Node* pattern = list->ChildCount() > 0 ? list->Child(0) : nullptr;
    if (!pattern || !pattern->GetComponent<Button>() || !pattern->GetComponentInChildren<Text>()) {
        bind.Fail("'List' must begin with a Button that has a Text in it");
    }
    bind.Event("change", onValueChanged);
}

void Dropdown::Awake() {
    list->Child(0)->SetActive(false);
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // Child 0 is the hidden pattern that later calls clone again, so clearing starts at 1.
    for (int i = 1; i < list->ChildCount(); ++i) list->Child(i)->Destroy();
    for (int i = 0; i < std::ssize(options); ++i) {
        Node* item = list->Child(0)->Clone(list);
        item->SetActive(true);
        item->GetComponentInChildren<Text>()->SetText(options[i]);
        item->GetComponent<Button>()->onClick.Add([this, i] {
            Close();
            SetValue(i);
        });
    }
    Choose(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    Choose(index);
    if (value != before) onValueChanged(value);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable()) list->SetActive(!list->ActiveSelf());
    Button::OnPointerClick(event);
}

void Dropdown::Update() {
    if (!list->ActiveSelf() || !Input::PointerWentDown()) return;
    // A press on an option is inside this node too, and leaves the list open for the click that
    // follows.
    const Node* pressed = Input::Selected();
    if (!pressed || !pressed->IsInside(GetNode())) Close();
}

void Dropdown::Choose(int index) {
    // Of 3 options, index 7 gives 2. With none the upper bound is -1, which the outer max lifts to
    // 0, so the caption has to check for empty.
    value = std::max(std::min<int>(index, std::ssize(options) - 1), 0);
    caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Close() {
    list->SetActive(false);
}
