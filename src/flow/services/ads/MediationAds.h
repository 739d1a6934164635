// The binding to the ad network. It keeps one video loaded, shows it behind the loading overlay, and tells AdsManager
// when one was watched to its reward.
#pragma once

#include "engine/scene/Component.h"

class IAdNetwork;
enum class eAdEvent;

class MediationAds final : public Component {
public:
    explicit MediationAds(IAdNetwork& network) : network(network) {}

    void Initialize();
    bool IsReadyRV() const;
    void ShowRV();

private:
    void OnAdEvent(eAdEvent event);
    void Load();
    Routine CorLoadLater();
    Routine CorShowAds();
    Routine CorEnd();

    IAdNetwork& network;
    std::string rv_id_00;
    bool isInits = false;
    // The network has reported the reward of the current video.
    bool checkWatched = false;
};
