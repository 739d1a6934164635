/*
 * Fills a row of nodes from a reward list, index by index: a node with a reward gets its icon and
 * amount, and a node past the list's end is switched off.
 */
#include "modes/BundleGains.h"

#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"

void BundleGains::Show(const std::vector<Ref<Node>>& gains, const std::vector<RewardData>& rewards,
                       eRewardType capType) {
    for (std::size_t i = 0; i < gains.size(); ++i) {
        Node& gain = *gains[i];
        // Set both ways on each call, so a node hidden by a short list comes back with a longer
        // one.
        gain.SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        const RewardData& reward = rewards[i];
        gain.Find("Icon")->GetComponent<Image>()->SetSprite(
            ResourceManager::GetSprite(reward.rewardType, reward.itemKey));
        gain.Find("Amount")->GetComponent<Text>()->SetText(
            Format(reward.rewardType == capType ? "+{0}" : "x{0}", reward.rewardAmount));
    }
}
