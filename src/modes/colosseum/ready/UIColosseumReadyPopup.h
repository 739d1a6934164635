// The countdown between finding a rival and the first round: both teams side by side, the player's reordered by
// drag, the rival's shuffled at a few random moments. It cannot be closed; its end starts the match.
// XML: CountTxt, ShuffleTxt, TeamFrame, AIFrame (UIColosseumReadyFrames).
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Text;
class UIColosseumReadyFrame;

class UIColosseumReadyPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;

    void SetShuffle();
    void ResetShuffle();
    Routine StartCount();
    void StartPvP();

    Ref<Text> CountTxt, ShuffleTxt;
    Ref<UIColosseumReadyFrame> TeamFrame, AIFrame;
    int ShuffleCount = 0;
    std::vector<float> ShuffleTime;
};
