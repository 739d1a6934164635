// The fairy who now and then crosses the world screen with a booster. Catching her opens the offer.
#pragma once

#include "data/state/booster/BoosterData.h"
#include "engine/base/BezierPath.h"
#include "engine/scene/Component.h"

class Skeleton;

// XML: path, the x and y of its points from left to right; a Skeleton named Figure that looks to the right.
class UIFairy final : public Component {
public:
    // Hides her. A flight under way goes on unseen to its end.
    void OnEnter() { SetActive(false); }
    bool IsApper() const { return handle.IsRunning(); }
    void OnApper(eFairyBoosterType boosterType, eFairyRewardType rewardType);

private:
    void Bind(Binder& bind) override;
    Routine Fly();
    void OnFairyClick();

    BezierPath PathFiary;
    Ref<Skeleton> SpriteFiary;
    RoutineHandle handle;
    eFairyBoosterType BoosterType = eFairyBoosterType::None;
    eFairyRewardType RewardType = eFairyRewardType::None;
};
