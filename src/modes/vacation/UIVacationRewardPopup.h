// Welcomes the heroes back from vacation: the mascot cheers, then the medals, the starting gold and what the vacation
// relics carried over pop in one by one. Everything shown is the player's already; it closes by its button alone.
#pragma once

#include <cstdint>
#include <vector>

#include "bignum/Infinite.h"
#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class Text;
class UIItemIconNText;
class UIItemIconNTextMulti;

class UIVacationRewardPopup final : public UIBasePopup {
public:
    UIVacationRewardPopup* SetMedal(std::uint64_t medal);
    UIVacationRewardPopup* SetGold(const Infinite& gold);
    // Each shows its line only with its relic owned and something carried.
    UIVacationRewardPopup* SetRelicStage(int stage);
    UIVacationRewardPopup* SetRelicFactoryLevel(int level);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    Routine CorAnim();
    void OnOkClick();

    Ref<Skeleton> SkeletonView;
    Ref<Text> TextTitle;
    Ref<UIItemIconNText> UIINMedal, UIINGold;
    Ref<UIItemIconNTextMulti> UIITMRelicStage, UIITMRelicFactory;
    Ref<Node> GoEffectFrame, GoButtonFrame, GoRelicFrame;
    std::vector<Ref<Node>> GoRelicLayoutSpaceElems;
};
