// The parts of the skill screen: the row of slots, the list of cards, the card that waits for a slot, and its flight.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class ScrollView;
class UISkillCard;
class UISkillSlot;
struct SkillData;
struct SkillSlotData;

// XML: the list SkillSlots.
class UIStageStateSkillSlotFrame final : public Component {
public:
    void OnEnter();
    // Points at every unlocked slot, or at none.
    void OnPointEquipSlot(bool isShown);
    // Without a slot, the first unlocked one takes the skill.
    void OnEquipSkillCard(std::shared_ptr<SkillData> skill, SkillSlotData* slot);
    void OnUnEquipSkillCard(SkillSlotData& slot);

    // Null when there is none.
    UISkillSlot* GetSlot(int index) const;
    SkillSlotData* GetUnlockSlotData() const;
    int GetUnlockSlotCount() const;
    bool IsUnLockSlot() const { return GetUnlockSlotCount() > 0; }

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UISkillSlot>> SkillSlots;
};

// The skills that are owned but in no slot, and below them those still to be found.
class UIStageStateSkillCardFrame final : public Component {
public:
    void OnEnter();
    void OnHide() { SetActive(false); }
    void CreateSkillCard(std::shared_ptr<SkillData> skill);
    void CreateDisableCard(std::string_view key);
    // The first card of a skill with that key.
    void RemoveSkillCard(const SkillData& skill);

private:
    void Bind(Binder& bind) override;
    void ReflashSkillCard();
    template <class Card>
    Card* CreateCard(std::string_view item, Node* grid);

    std::vector<Ref<UISkillCard>> SkillCardList;
    Ref<ScrollView> ScrollRect;
    Ref<Node> GridLayoutGroup, OffGridLayoutGroup;
};

class UIStageStateSkillCardFrameSelected final : public Component {
public:
    void OnEnter(std::shared_ptr<SkillData> skill);
    void OnHide() { SetActive(false); }

    Ref<UISkillCard> SkillCard;

private:
    void Bind(Binder& bind) override;
};

class UIStageStateSkillDramatic final : public Component {
public:
    // Flies the skill that the slot now holds into it, from a point in the world. It cuts an earlier flight short.
    void Dramatic(UISkillSlot* slot, Vec2 startPos);

private:
    void Bind(Binder& bind) override;
    Routine CorMove(Vec2 startPos);
    void Land();

    Ref<UISkillCard> dramaticSkillCard;
    // Null unless a flight is under way.
    Ref<UISkillSlot> UISKillSlot;
};
