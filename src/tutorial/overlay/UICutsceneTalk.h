// The talk box: the guide's picture and a line of the tutorial. Once the line is shown, a tap on the box (or, for a
// timed row, the end of its time) tells the tutorial that the talk is done.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Sprite;
class Text;
struct TableTutorialData;

class UICutsceneTalk final : public Component {
public:
    /// Slides the box in when `isEnter`; a box already showing only pops its new line.
    void OnEnter(const ::TableTutorialData& row, bool isEnter);
    /// The end of the box's clips, "Enter" and "Poping" alike.
    void OnEnterAnimationComplete();
    void OnTalkClick();
    void OnComplteText();
    void OnComplteText(std::string text);
    void SetImageChar(const Sprite* sprite);
    void SetActive(bool isActive);
    /// The box stands high on the screen; low when what it talks about (the hole, or the target of a row beside it)
    /// lies up there, or lowest when the title of the popup in front does; and where even that covers the subject,
    /// right beside it. A box `isStaying` on from the row before, over the same popup or none, keeps its place while
    /// that covers neither. Either node may be null.
    void PlaceClearOf(const Node* subject, const Node* popupTitle = nullptr, bool isStaying = false);
    /// Ends a timed row's wait, so that a row left early cannot report itself done on the next one.
    void StopTimer();

    bool IsPrinting = false;
    const ::TableTutorialData* TableTutorialData = nullptr;

private:
    void Bind(Binder& bind) override;
    Routine CoTalk();

    Ref<::Animator> Animator;
    Ref<Text> TextTalk;
    Ref<Image> ImageChar;
    std::string cachedText;
    // The popup title the box was last placed against, 0 for none.
    std::uint64_t placedTitleId = 0;
};
