// The options: sound and damage numbers, language, the player's account and cloud save, and what they own for good.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Layout;
class Text;
class UIPackageCard;

class UIOptionPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void RenewalSoundButton(bool isForce);
    void OnRenewalPackageBonus();
    void OnRenewalLogInOut();
    // For the answers of the account service, which may outlive the popup.
    std::function<void()> LogInRenewer();

    void OnToggleBGM();
    void OnToggleSFX();
    void OnToggleText();
    void OnLanguageClick();
    void OnGameServiceClick();
    void OnLeaderBoardClick();
    void OnSaveCloudClick();
    void OnLoadCloudClick();

    // The sections, which the frame is fitted around.
    Ref<Layout> Sections;
    // The knobs of the switches.
    Ref<Node> RTBGM, RTSFX, RTTXT;
    // The cards' parent, and the frame that shows while there are any.
    Ref<Node> RTPackage, GoPackages;
    Ref<Node> ButtonRate, ButtonVideos, ButtonCommunity, Links;
    Ref<Text> TextGameServiceLogin, TextVersion;
    std::vector<Ref<UIPackageCard>> packageCards;
};

// Tells the player that the device is offline.
class UINotConnectPopup final : public UIBasePopup {};
