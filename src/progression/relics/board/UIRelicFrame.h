// The relic tab of the training screen: the board of relics with the threads between them, the runes, the reveal
// of relics newly won, the claim of the star relic, and the ways to the relic shop and the boss challenges, whose
// runs it also starts when their lobby asks.
#pragma once

#include <vector>

#include "progression/training/UIStageStateTraining.h"

class Text;
class UINoticeIcon;
class UIRelicFrameElem;

class UIRelicFrame final : public UIBaseTrainingFrame {
public:
    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

    // Reveals the first owned relic not yet revealed; its reveal, when it ends, reveals the next.
    void OnOpenRelicEffect();

private:
    void Bind(Binder& bind) override;

    void OnBossChallengeClick();
    void OnRelicShopClick();
    void OnRelicStarSlotClick();
    // The white fade, and the run once it covers the screen.

    Ref<Text> TextRune, TextLock;
    std::vector<Ref<UIRelicFrameElem>> elemList;
    Ref<Node> GoStarSlot, GoStarFinger, GoLock;
    Ref<UINoticeIcon> NoticeIconRelicShop, NoticeIconBoss;
};
