/*
 * Steps through `Chapters` by index: StartPrologue plays the first, a finished chapter calls
 * NextChapter, and running off the end of the list leads to CompletePrologue, as does the skip
 * button. Fast-forward acts on the global time scale and the music's pitch, which is why the end
 * has to put both back to 1.
 */
#include "tutorial/prologue/PrologueManager.h"

#include "TableKeys/Localize.h"
#include "core/scene/ResolutionManager.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "tutorial/prologue/BaseChapter.h"

REGISTER_COMPONENT(PrologueManager);

void PrologueManager::Bind(Binder& bind) {
    bind.Field("Chapters", Chapters);
    bind.Field("bgTransform", bgTransform);
    bind.Field("FFCanvans", FFCanvans);
    bind.Field("ffTransform", ffTransform);
    bind.Field("TextSkip", TextSkip);
    bind.Action("ButtonFF", &PrologueManager::ButtonFF);
    bind.Action("Skip", &PrologueManager::Skip);
}

// Must not run twice: chapters such as ArmsUpChapter append their scenes in Init without clearing
// the list.
void PrologueManager::InitPrologue() {
    const float ratioScale = ResolutionManager::Instance()->ratioScale;
    // The height of the view, in the pixels that the chapters are laid out in.
    const float viewHeight = 2 * (Camera::Main() ? Camera::Main()->OrthographicSize() : Camera::kDefaultSize);
    // One view height, scaled like the chapters themselves. With a ratio of 1 and an orthographic
    // size of 5 it is 10 units, turned into pixels.
    BaseChapter::OutCameraPosition() = ratioScale * viewHeight * kPixelsPerUnit;
    for (const Ref<BaseChapter>& chapter : Chapters) {
        chapter->Init();
        chapter->GetNode()->SetLocalScale(ratioScale);
    }
    bgTransform->SetLocalScale(ratioScale);
    FFCanvans->SetActive(true);
}

// The flags are set after the first chapter's OnStart, so a fast-forward lock taken there would be
// undone here.
void PrologueManager::StartPrologue() {
    currentPrologueChapter = ePrologueChapter::Factory;
    PlayChapter();
    isPlayingPrologue = true;
    isFF = false;
    ffTransform->SetActive(false);
    isLockFF = false;
    TextSkip->SetLabel(TableKeys::Localize_Popup77);
}

void PrologueManager::PlayChapter(ePrologueChapter chapter) {
    currentPrologueChapter = chapter;
    PlayChapter();
}

// The index must lie within `Chapters`; NextChapter tests it beforehand. currentChapter changes
// before OnStart, so that code run from there already finds the new chapter.
void PrologueManager::PlayChapter() {
    currentChapter = Chapters[static_cast<std::size_t>(currentPrologueChapter)];
    currentChapter->OnStart();
}

void PrologueManager::NextChapter() {
    currentPrologueChapter = static_cast<ePrologueChapter>(static_cast<int>(currentPrologueChapter) + 1);
    // With six chapters, Brassmoor's 5 becomes 6, which equals the size and ends the story.
    if (static_cast<std::size_t>(currentPrologueChapter) < Chapters.size()) {
        PlayChapter();
    } else {
        CompletePrologue();
    }
}

void PrologueManager::CompletePrologue() {
    // The title loading waits in a routine that survives this.
    Routines::KillAll();
    isPlayingPrologue = false;
    Time::SetScale(1);
    SoundManager::SetBGMPitch(1);
}

void PrologueManager::ButtonFF() {
    if (!isPlayingPrologue || isLockFF) return;
    isFF = !isFF;
    SetFF(isFF);
}

// Leaves isFF and the lock alone, so a chapter can set the speed directly even while the button is
// locked.
void PrologueManager::SetFF(bool on) {
    ffTransform->SetActive(on);
    const float speed = on ? kFastSpeed : kSlowSpeed;
    SoundManager::SetBGMPitch(speed);
    Time::SetScale(speed);
}

bool PrologueManager::IsVaildChapter(ePrologueChapter chapter) const {
    return currentChapter && isPlayingPrologue && chapter == currentPrologueChapter;
}
