// The base of every popup. A popup is opened by one chain: the manager's step, its own setters, callbacks, OnBuild.
//
//     UIPopupManager::Instance()->AddPopup<UIAlertPopup>()->SetDescription(text)->OnOkCallback(buy)->OnBuild();
//
// Popups are pooled, so a closed one may be open again, for someone else, by the time its close returns. Move what
// is still needed into locals before closing (CloseThen does), and touch nothing afterwards.
#pragma once

#include <concepts>

#include "engine/scene/Component.h"

class Animator;
class EventMessage;
class UIBasePopup;

// A popup's one-shot action. It may take the popup, or nothing.
class PopupAction final {
public:
    PopupAction() = default;
    template <std::invocable<UIBasePopup*> Function>
    requires(!std::same_as<Function, PopupAction>) PopupAction(Function action) : action(std::move(action)) {}
    template <std::invocable<> Function>
    PopupAction(Function plain)
        : action([plain = std::function<void()>(std::move(plain))](UIBasePopup*) {
              if (plain) plain();
          }) {}

    explicit operator bool() const { return static_cast<bool>(action); }
    // Does nothing when empty.
    void operator()(UIBasePopup* popup) const {
        if (action) action(popup);
    }

private:
    std::function<void(UIBasePopup*)> action;
};

// XML: openSound, an optional Animator named AnimatorMainFrame, and the action ClosePopup.
class UIBasePopup : public Component {
public:
    // The free path, the paid or video path, and what follows any close.
    UIBasePopup* OnOkCallback(PopupAction action);
    UIBasePopup* OnConsumCallback(PopupAction action);
    UIBasePopup* OnCloseCallback(PopupAction action);
    UIBasePopup* OnBuild();

    // Does nothing while the popup is close-locked, or once it is closed.
    void ClosePopup();
    void SetCloseLock(bool locked) { isCloseLock = locked; }

    // Resets what belongs to one use; runs right after the spawn.
    virtual void Initialize();
    virtual void OnEnter();
    // On entry, and again whenever the popup above has closed.
    virtual void OnActivation() {}
    virtual void OnOpenSound();
    // When the opening animation is over.
    virtual void OnEnterComplete() {}
    virtual void OnRenewal() {}
    virtual void OnLeave();
    virtual void OnEvent(EventMessage&) {}
    virtual bool IsCloseLock() const { return isCloseLock; }
    /// While the opening animation plays, when what the popup holds is not yet where it will stand.
    bool IsEntering() const { return entry.IsRunning(); }

protected:
    void Bind(Binder& bind) override;

    // Takes the action out of its field, closes, then runs it.
    void CloseThen(PopupAction& action);
    // Takes the action out of its field and runs it.
    void RunOnce(PopupAction& action) { std::exchange(action, {})(this); }

    Ref<Animator> AnimatorMainFrame;
    PopupAction onOkCallback;
    PopupAction onCloseCallback;
    PopupAction onConsumCallback;
    bool isCloseLock = false;

private:
    Routine AwaitEntry();

    RoutineHandle entry;

    std::string OpenSoundName;
};
