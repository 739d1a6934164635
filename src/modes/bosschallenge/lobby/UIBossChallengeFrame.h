// One boss of the lobby's list: its portrait, name and element, the relic its first clear gives, and the way in,
// free while the day's free entry lasts and for a ticket after it; or the cover that tells at which stage it opens.
// XML: ImageBoss, TextBossName, ImageRelicIcon, TextRelicName, ImageProperty, TextLock, GoButton, GoFreeButton, GoLock,
// NoticeIcon; actions OnEnterClick, OnFreeClick.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
class UINoticeIcon;
struct BossChallengeData;

class UIBossChallengeFrame final : public Component {
public:
    void OnEnter(std::shared_ptr<BossChallengeData> challenge);
    void OnRenewal();

    std::shared_ptr<BossChallengeData> data;

private:
    void Bind(Binder& bind) override;
    void OnEnterClick();
    void OnFreeClick();

    Ref<Image> ImageBoss, ImageRelicIcon, ImageProperty;
    Ref<Text> TextBossName, TextRelicName, TextLock;
    Ref<Node> GoButton, GoFreeButton, GoLock;
    Ref<UINoticeIcon> NoticeIcon;
};
