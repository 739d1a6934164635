/*
 * Fills one chest box from its ChestData, then makes it visible and plays its entrance. The result
 * popup keeps the box hidden until this call, and calls it again when the amount has changed.
 */
#include "modes/bosschallenge/result/UIBossChallengeRewardBox.h"

#include "data/DataManager.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UIBossChallengeRewardBox);

namespace {

// Runes are drawn large on their sheet; everything else needs to grow to fill the box.
constexpr float kRuneScale = 0.6f;
constexpr float kRewardScale = 1.4f;

}  // namespace

void UIBossChallengeRewardBox::Bind(Binder& bind) {
    bind.Field("Animator", BoxAnimator);
    bind.Field("ImageBox", ImageBox);
    bind.Field("ImageReward", ImageReward);
    bind.Field("TextRewardCount", TextRewardCount);
}

void UIBossChallengeRewardBox::OnEnter(const ChestData& chest) {
    // Without a table row the box keeps the picture it has, and the reward is still shown.
    if (const auto* row = DataManager::GetTableChestData(chest.Key)) ImageBox->SetSprite(row->boxIconName);
    const RewardData& reward = chest.reward;
    ImageReward->SetSprite(ResourceManager::GetSprite(reward.rewardType, reward.itemKey));
    // The scale is set on every call, so a box that held a rune at 0.6 returns to 1.4 for another
    // reward.
    ImageReward->GetNode()->SetLocalScale(reward.rewardType == eRewardType::Rune ? kRuneScale : kRewardScale);
    TextRewardCount->SetText(Format("X{0}", reward.rewardAmount));
    // Shown only after everything is filled in, and before the clip is started on it.
    GetNode()->SetActive(true);
    BoxAnimator->Play("Show");
}
