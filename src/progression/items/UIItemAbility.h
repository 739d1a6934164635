// The list of what an item gives. XML: the stat rows Abilitys; with five or more, the first shows the level.
#pragma once

#include "engine/scene/Component.h"

class UIAbility;
struct ItemData;

class UIItemAbility final : public Component {
public:
    void SetItem(const ItemData& item);
    int GetLength() const { return static_cast<int>(Abilitys.size()); }

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIAbility>> Abilitys;
};
