// One relic's place on the relic board: its picture, bright once owned and grey before, its level, a mark when it
// can be levelled, and the threads of light to the relics beside it, which light once both are owned.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
struct RelicData;

// A thread of light from the relic that lists it to the relic of table number `num`.
class UIRelicFrameLine final : public Component {
public:
    int num = 0;

private:
    void Bind(Binder& bind) override;
};

class UIRelicFrameElem final : public Component {
public:
    void OnEnter(std::shared_ptr<RelicData> relic);
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void OnRelicClick();

    std::shared_ptr<RelicData> relicData;
    Ref<Image> ImageRelic;
    Ref<Node> GoLevel, GoLevelUpMark;
    Ref<Text> TextLevel;
    std::vector<Ref<UIRelicFrameLine>> goLineList;
};
