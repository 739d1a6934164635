// One training on the training tab: a question mark until it is revealed, the training that opens it while locked,
// then its icon and level with a price to gain or upgrade it. Gaining it happens here; upgrading, in its popup.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class UINoticeIcon;
struct TableTrainingData;
struct TrainingData;

class UITrainingCard final : public Component {
public:
    void OnEnter(std::shared_ptr<::TrainingData> data);
    void OnRenewal();
    void OnRenewalNoticeIcon();

    void OnFrameClick();
    void OnGainClick();
    void OnUpgradeClick();

    std::shared_ptr<::TrainingData> TrainingData;
    const ::TableTrainingData* TableTrainingData = nullptr;
    Ref<Image> ImageIcon;

private:
    void Bind(Binder& bind) override;
    void ShowGate(bool isShown);
    void Gain();

    Ref<Button> ButtonBGFrame;
    Ref<Image> ImageBG, ImageGainIcon, ImageQuestion, ImageButtonUpgrade, ImageHide;
    Ref<Text> TextGainLevel, TextLevel, TextGainPrice, TextUpgradePrice;
    Ref<Node> GoButtonLock, GoButtonGain, GoButtonMax, GoButtonUpgrade;
    Ref<UINoticeIcon> NoticeIcon;
};
