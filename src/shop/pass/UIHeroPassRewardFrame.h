// One reward of one hero pass level, on the free or the paid track: what it is, whether it is locked, reached or
// taken, and the button that claims it.
#pragma once

#include <memory>

#include "data/enums/ShopEnums.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct PassData;

// XML: GoLock, GoCheck, GoGet, GoStar, RewardIcon, RewardTxt, GearTxt, GoDefaultIcon, GoRaidTicketIcon; type, 0 for
// the free track.
class UIHeroPassRewardFrame final : public Component {
public:
    void OnEnter(std::shared_ptr<::PassData> row);
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void OnGetClick();
    void ShowReward(int rewardType, int count);
    void ShowGear(int gearKey);
    void OpenBox();

    PASS_TYPE type = PASS_TYPE::HERO_PASS;
    std::shared_ptr<::PassData> PassData;
    Ref<Node> GoLock, GoCheck, GoGet, GoStar, GoDefaultIcon, GoRaidTicketIcon;
    Ref<Image> RewardIcon;
    Ref<Text> RewardTxt, GearTxt;
};
