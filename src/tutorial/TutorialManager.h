// Runs the tutorials: starts one when a screen asks and it is not yet complete, keeps the one running tutorial, hands
// it the messages of the bus, blocks saving and the back key meanwhile, and completes or closes it. It also keeps the
// registry of the objects that a page may point at, and the overlays that pages draw with.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "data/state/tutorial/TutorialData.h"

class BaseTutorialState;
class EventMessage;
class TutorialFocusObject;
class UICotsceneFocusDrag;
class UICutsceneFocus;
class UICutsceneTalk;

class TutorialManager final : public MonoSingletonWithCreateDontDestory<TutorialManager> {
public:
    TutorialManager();
    ~TutorialManager() override;

    /// The flag changes nothing; callers pass true, the clicker tutorial false.
    void OnTutorial(eTutorialState tutorialState, bool isFirst = true);
    static std::unique_ptr<BaseTutorialState> CreateTutorialState(eTutorialState tutorialState);

    void OnEvent(EventMessage& message);
    void OnEvent(EventMessage&& message) { OnEvent(message); }
    /// Advances one page, past the state's own handling of messages.
    void NextTutorialPage();
    void OnComplete();
    /// Ends the running tutorial without marking it: it starts again from its first page at its next call.
    void CloseTutorial();

    void SetLockScreen(bool isShown);
    bool IsLockScreen() const { return isLockScreen; }
    BaseTutorialState* RunningState() const { return TutorialState.get(); }
    /// 0 while no tutorial runs.
    int CurrentPageNumber() const;

    // The first marker of a key wins; one that has died reads as missing and leaves its key free.
    static void AddFocusObject(TutorialFocusObject& focusObject);
    static TutorialFocusObject* GetFocusObject(std::string_view key);
    static void RemoveFocusObject(const TutorialFocusObject& focusObject);

    /// Between rows and at the end: the hole and the talk box go, and a timed talk stops counting.
    void HideFocusAndTalk();
    /// All three overlays.
    void HideOverlays();

    // Absent in a scene without overlays, where the pages still run on their messages and timers.
    Ref<UICutsceneFocus> Focus;
    Ref<UICutsceneTalk> Talk;
    Ref<UICotsceneFocusDrag> FocusDrag;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Reported to analytics once per state, across runs.
    static void ReportStart(eTutorialState tutorialState);
    // What a completion and a close both undo; a running state's routines end with it.
    void EndTutorial();

    std::unique_ptr<BaseTutorialState> TutorialState;
    // The state that ended last lives on till the next one ends, because the call that ended it is usually still
    // running inside it.
    std::unique_ptr<BaseTutorialState> endedState;
    // Covers the whole screen but the overlays while a tutorial runs; a scene without one only keeps the flag.
    Ref<Node> GoLockScreen;
    bool isLockScreen = false;
};
