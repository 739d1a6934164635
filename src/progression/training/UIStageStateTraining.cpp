/*
 * Runs the training screen as a set of frames of which one is current. Tab buttons and sub-tab
 * messages both go through OnTab, which swaps the frame, recolours the buttons and renews the
 * notices; renewals and other messages are passed to the current frame. OnStart must run before a
 * tab is chosen, since it hides all the frames.
 */
#include "progression/training/UIStageStateTraining.h"

#include "core/bus/EventMessage.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "flow/notice/NoticeIconManager.h"

REGISTER_COMPONENT(UIStageStateTraining);

namespace {
constexpr Color kChosenTab = Color::Bytes(66, 182, 255, 255);
constexpr Color kOtherTab = Color::Bytes(112, 122, 128, 255);
}  // namespace

void UIStageStateTraining::Bind(Binder& bind) {
    UIBaseStageState::Bind(bind);
    bind.Field("FrameList", FrameList);
    bind.Field("imageButton", imageButton);
    bind.Action("OnTriningTabClick", &UIStageStateTraining::OnTriningTabClick);
    bind.Action("OnRelicTabClick", &UIStageStateTraining::OnRelicTabClick);
}

void UIStageStateTraining::OnStart() {
    UIBaseStageState::OnStart();
    for (UIBaseTrainingFrame* frame : FrameList) {
        frame->OnStart();
        frame->SetActive(false);
    }
}

void UIStageStateTraining::OnEnter() {
    UIBaseStageState::OnEnter();
    // The first visit opens the trainings, and SetCurFrame already enters that frame, hence the
    // return. Later visits re-enter whichever tab was left open.
    if (!curFrame) return OnTab(eTrainingTab::Training);
    curFrame->OnEnter();
}

void UIStageStateTraining::OnRenewal() {
    if (curFrame) curFrame->OnRenewal();
}

void UIStageStateTraining::OnEvent(EventMessage& message) {
    UIBaseStageState::OnEvent(message);
    switch (message.Id()) {
        case eMessage::OnRelicSubTab: return OnTab(eTrainingTab::Relic);
        case eMessage::OnTrainingSubTab: return OnTab(eTrainingTab::Training);
        default:
            if (curFrame) curFrame->OnEvent(message);
    }
}

// The old frame leaves while it is still active, and the new one is active before it enters.
// Choosing the current frame again makes it leave and re-enter; null leaves no frame shown.
void UIStageStateTraining::SetCurFrame(UIBaseTrainingFrame* frame) {
    if (curFrame) {
        curFrame->OnLeave();
        curFrame->SetActive(false);
    }
    curFrame = frame;
    if (!frame) return;
    frame->SetActive(true);
    frame->OnEnter();
}

void UIStageStateTraining::OnTab(eTrainingTab tab) {
    // The enum value doubles as the index into both lists, so Relic = 1 picks the second frame and
    // lights the second button.
    const auto index = static_cast<std::size_t>(tab);
    // A tab without a frame of its own leaves the screen as it is.
    if (index >= FrameList.size()) return;
    SetCurFrame(FrameList[index]);
    for (std::size_t i = 0; i < imageButton.size(); ++i) imageButton[i]->SetColor(i == index ? kChosenTab : kOtherTab);
    using enum eNoticeIconType;
    NoticeIconManager::Instance()->OnRenewalNotice({TrainingSubTab, RelicSubTab});
}
