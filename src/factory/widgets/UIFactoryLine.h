// The bar over a line: its figures, its level-up and management buttons, and the lock of a line not yet bought.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class UIFactoryLineInfo;
class UIFactoryLineLock;
class UIFactoryLineUpgradeButton;
class UINoticeIcon;
struct FactoryLineData;

class UIFactoryLine final : public Component {
public:
    void OnEnter(std::shared_ptr<::FactoryLineData> data);
    void OnRenewal();

    Ref<UIFactoryLineInfo> Info;

private:
    void Bind(Binder& bind) override;

    // Takes the repeats of the held button.
    void OnFactoryLineLevelUpClick(int count);
    void OnFactoryManagementClick();

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    Ref<UIFactoryLineUpgradeButton> UpgradeButton;
    Ref<UIFactoryLineLock> Lock;
    Ref<UINoticeIcon> NoticeIconManagement;
    Ref<Image> ImageClass;
};
