// The looping reel of item cards. It sits on the node of its list, whose pattern is an item card.
#pragma once

#include "data/state/IGameData.h"
#include "engine/scene/Component.h"

class RecyclingList;
struct ItemData;

class UIItemCardSlotController final : public Component {
public:
    // Centres the first item.
    void Reload(RecordList<ItemData> items);
    // Replaces the reel's speed.
    void AddVelocity(float amount);

    RecordList<ItemData> dataList;
    Ref<RecyclingList> scroller;

private:
    void Bind(Binder& bind) override;
};
