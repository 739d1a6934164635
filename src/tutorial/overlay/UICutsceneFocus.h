// The focus hole: a bright frame laid over one target with the screen darkened around it, a pointing finger beside it,
// and a tap on the hole that does what a tap on the target would and then tells the tutorial.
#pragma once

#include <optional>
#include <vector>

#include "core/bus/EventMessage.h"
#include "engine/scene/Component.h"
#include "tutorial/TutorialFocusObject.h"

class Button;
class Text;
class TouchArea;
struct TableTutorialData;

class UICutsceneFocus final : public Component {
public:
    /// Made ready for a new target: the target's taps copied, the finger shown, the usual margins, and a tap on the
    /// hole reporting OnFocusComplete.
    void Initialize();
    void SetSpaceSize(float width, float height);
    /// None: a tap on the hole replays the target and reports nothing.
    void SetEventMessage(std::optional<EventMessage> message) { eventMessage = std::move(message); }
    void SetFingerActive(bool isActive) { isFingerActive = isActive; }
    void IsCopyButtonEvent(bool isCopy) { isCopyButtonEvent = isCopy; }

    /// False, showing nothing, when no marker holds the row's key.
    bool OnEnter(const TableTutorialData& row);
    void OnEnter(Node* target, eFocusType flags);
    void OnFocusClick();
    void SetActive(bool isActive);
    /// For pages that count taps on the target: the hole reports nothing, and the finger stands upright in the middle
    /// of its frame over "done/needed". False when no marker holds the row's key.
    bool OnEnterCounter(const TableTutorialData& row);
    void ShowFingerCount(int count, int needed);

    /// Where the hole lies, at its final size once its closing tween is over.
    const Node* Hole() const { return ImageFocus.Get(); }

    Ref<Node> RectFinger, RectImageFinger;
    Ref<Text> TextFinger;
    Ref<Node> GoFocus;
    Ref<TutorialFocusObject> FocusObject;

private:
    void Bind(Binder& bind) override;

    void OnStartFocus(eFocusType flags);
    void OnButtonFocus(bool isInteractableOnly);
    void OnEventTriggerFocus();
    void OnFocus();
    /// Turns the finger towards the screen's middle when its corner of the hole is too near an edge, and puts it under
    /// the hole's middle when both corners are.
    void MirrorFinger();

    Ref<Node> ImageFocus;
    Ref<Button> onEvent;
    std::vector<Ref<TouchArea>> triggerEventList;
    std::optional<EventMessage> eventMessage;
    bool isCopyButtonEvent = true;
    bool isFingerActive = true;
    float focusSpaceWidth = 0, focusSpaceHeight = 0;
};
