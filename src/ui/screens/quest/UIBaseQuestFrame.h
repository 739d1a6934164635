// The content of one tab of the quest popup, and how its parts announce a claim.
#pragma once

#include "core/bus/EventManager.h"
#include "data/state/reward/RewardData.h"
#include "engine/scene/Node.h"

class UIBaseQuestFrame : public Component {
public:
    virtual void OnEnter() { SetActive(true); }
    virtual void OnEvent(const EventMessage& message) = 0;
    virtual void OnLeave() { SetActive(false); }
};

// The popup grants the reward, and lets it fly from `source`.
inline void SendQuestClaim(eMessage id, eRewardType type, int amount, const Node& source) {
    EventManager::Instance()->OnEvent(EventMessage::Create(id).SetInt(type, amount).SetVec2(source.Position()));
}

constexpr bool IsQuestClaim(eMessage id) {
    return id == eMessage::OnRewardQuestAchieve || id == eMessage::OnRewardQuestWeek ||
           id == eMessage::OnRewardQuestTask;
}
