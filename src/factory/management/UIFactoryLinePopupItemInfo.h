// The panels under the management popup's tabs, which sum up what is chosen above them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Text;
class UIAbility;
class UIItemAbility;
struct FactoryLineData;
struct ItemData;

// The selected item's name, grade and stats.
class UIFactoryLinePopupItemBaseItemInfo final : public Component {
public:
    void OnEnter(const ItemData& item);

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextName, TextGrade;
    Ref<UIItemAbility> ItemAbility;
};

// What the line's gained costumes add up to.
class UIFactoryLinePopupItemSkinInfo final : public Component {
public:
    void OnEnter(const FactoryLineData& line);

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIAbility>> Abilitys;
    Ref<Node> GoNoBonus;
};
