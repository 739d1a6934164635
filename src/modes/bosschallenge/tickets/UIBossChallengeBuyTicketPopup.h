// The boss challenge's ticket shop: a ticket for a video and a ticket for jewels, each a few times a day, and the
// ticket bundle while it is on offer. Once the day's videos are watched, the video's label counts down to midnight,
// when the shop renews itself.
// XML: TextAdsRewardCount, TextBuyRewardCount, TextBuyPrice, ImageAdsButton, ImageBuyButton, GoMainFrame,
// GoInappFrame; BundleGains, the bundle's gains, each with an Icon and an Amount; actions OnRewardAdsClick,
// OnRewardBuyClick, OnPurchaseBundleClick.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
struct RewardData;

class UIBossChallengeBuyTicketPopup final : public UIBasePopup {
public:
    static constexpr std::string_view kAdsTimerKey = "BossTicketAdsTimer";

    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    void StartMidnightCountdown();
    void ShowBundle(bool isOnOffer);
    void OnRewardAdsClick();
    void OnRewardBuyClick();
    void OnPurchaseBundleClick();
    // Once the bundle is taken: the shop renewed and the reveal.
    void ShowBundleTaken(const std::vector<RewardData>& rewards);
    // One ticket, the day's count, the save, the reveal, and word to the lobby.
    void GrantTicket(int& dayCount);

    Ref<Text> TextAdsRewardCount, TextBuyRewardCount, TextBuyPrice;
    Ref<Image> ImageAdsButton, ImageBuyButton;
    Ref<Node> GoMainFrame, GoInappFrame;
    std::vector<Ref<Node>> BundleGains;
    bool isRewardAds = false;
    bool isRewardBuy = false;
};
