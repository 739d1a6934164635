// Runs the two automatons on endless timers, whichever screen is shown, and the super merge that hurries them.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct Automaton;

class UIMergeAutoMergeFrame final : public Component {
public:
    // Brings all three timers in line with the save.
    void OnStart();
    void OnEnter();
    void OnLeave();

    // Does nothing for a timer that runs, or that may not run yet.
    void StartTimers();
    // A running timer keeps its elapsed time.
    void OnReflashAutoCreateTimerDuration() { ReflashTimer(create); }
    void OnReflashAutoMergeTimerDuration() { ReflashTimer(merge); }

private:
    // One automaton's row of the frame.
    struct Dial {
        const Automaton* automaton = nullptr;
        void (*work)() = nullptr;
        Ref<Node> wheel;
        Ref<Image> flash;
        Ref<Text> seconds;
    };

    void Bind(Binder& bind) override;

    static void StartTimer(const Dial& dial);
    static void ReflashTimer(const Dial& dial);
    static void OnPeriodEnd(const Dial& dial);
    void ReflashTimers();

    void OnSuperMerge(bool isOn);
    void ShowSuperMergeTime(double secondsLeft);
    void SuperMergeStart();
    void OnAutoMergeClick();
    void OnSuperMergeClick();

    Dial create, merge;
    Ref<Button> BtnSuper;
    Ref<Node> EnableSuper;
    Ref<Image> DisableSuper;
    Ref<Text> TextSuper;
};
