// The training tab: its frames (the trainings and the relics) behind a row of tab buttons.
#pragma once

#include <vector>

#include "ui/screens/stage/UIBaseStageState.h"

class EventMessage;
class Image;

// A page of the training tab. The tab screen shows one at a time and forwards to it what it does not answer itself.
class UIBaseTrainingFrame : public Component {
public:
    virtual void OnStart() {}
    virtual void OnEnter() {}
    virtual void OnRenewal() {}
    virtual void OnLeave() {}
    virtual void OnEvent(EventMessage&) {}
    virtual void OnClear() {}
};

// XML: FrameList (the frames, in tab order), imageButton (their tab buttons, in the same order).
class UIStageStateTraining final : public UIBaseStageState {
public:
    enum class eTrainingTab { Training = 0, Relic = 1 };

    UIStageStateTraining() : UIBaseStageState(eGameState::Training) {}

    void OnStart() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

    void OnTab(eTrainingTab tab);
    UIBaseTrainingFrame* CurFrame() const { return curFrame; }
    void SetCurFrame(UIBaseTrainingFrame* frame);

    // The first frame of that class; null when the screen has none.
    template <class T>
    T* GetFrame() const {
        for (UIBaseTrainingFrame* frame : FrameList) {
            if (auto* found = dynamic_cast<T*>(frame)) return found;
        }
        return nullptr;
    }

private:
    void Bind(Binder& bind) override;
    void OnTriningTabClick() { OnTab(eTrainingTab::Training); }
    void OnRelicTabClick() { OnTab(eTrainingTab::Relic); }

    std::vector<Ref<UIBaseTrainingFrame>> FrameList;
    std::vector<Ref<Image>> imageButton;
    Ref<UIBaseTrainingFrame> curFrame;
};
