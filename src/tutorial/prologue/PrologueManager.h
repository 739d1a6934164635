// Directs the story shown once before the first game: six chapters that slide in from below, play their timed scenes
// and hand over to the next, with a fast-forward and a skip button. The title loading waits while isPlayingPrologue
// is true.
#pragma once

#include <vector>

#include "core/MonoSingleton.h"

class BaseChapter;
class Text;

// The chapters in the order they play; actors compare their chapter with the current one by this index.
enum class ePrologueChapter { Factory = 0, Bankruptcy = 1, Slime = 2, Reward = 3, ArmsUp = 4, Brassmoor = 5, Max = 6 };

class PrologueManager final : public MonoSingleton<PrologueManager> {
public:
    static constexpr float kFastSpeed = 4;
    // Off is not the starting speed: once touched, the story never goes back to 1.
    static constexpr float kSlowSpeed = 2;

    // Sizes the chapters to the screen and hides them; once, before StartPrologue.
    void InitPrologue();
    void StartPrologue();
    void PlayChapter(ePrologueChapter chapter);
    void PlayChapter();
    // Called when a chapter has played its scenes.
    void CompleteChapter() {}
    // The next chapter, or the end after the last.
    void NextChapter();
    // Stops every routine where it is and gives back normal speed; the title loading then goes on.
    void CompletePrologue();
    void ButtonFF();
    void SetFF(bool on);
    void Skip() { CompletePrologue(); }

    // Lets an actor's late callbacks do nothing once its chapter is over.
    bool IsVaildChapter(ePrologueChapter chapter) const;
    template <class T>
    T* GetCurrentChapterAs() const {
        return dynamic_cast<T*>(currentChapter.Get());
    }

    std::vector<Ref<BaseChapter>> Chapters;
    Ref<BaseChapter> currentChapter;
    ePrologueChapter currentPrologueChapter = ePrologueChapter::Factory;
    bool isPlayingPrologue = true;
    Ref<Node> bgTransform;
    // The buttons' layer, off until the story starts.
    Ref<Node> FFCanvans;
    // Shown exactly while fast-forward is on.
    Ref<Node> ffTransform;
    bool isFF = false;
    bool isLockFF = false;
    Ref<Text> TextSkip;

protected:
    void Bind(Binder& bind) override;
};
