// One slot of a skill bar: locked, empty, or holding a card under the shade of its cool-down.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;
class UISkillCard;
struct SkillSlotData;

// XML: the fields below; the action OnSkillSlotClick.
class UISkillSlot final : public Component {
public:
    void OnEnter(std::shared_ptr<::SkillSlotData> slot);
    void OnRenewal();

    // Off shades a skill that the current mode does not allow.
    void SetAvailable(bool isAvailable);
    void SetUnlockLevel(int level);
    void SetCoolTimeActive(bool isShown);
    void SetLevelScale(float scale);
    void SetMpScale(float scale);
    // The bouncing pointer over a slot that can take the chosen skill.
    void OnPointActive(bool isShown);
    bool IsLockSlot() const;

    // Sent with a tap.
    int SlotIndex = 0;
    std::shared_ptr<::SkillSlotData> SkillSlotData;
    Ref<UISkillCard> SkillCard;
    Ref<Node> GoButton;

private:
    void Bind(Binder& bind) override;
    bool IsCoolingDown() const;
    void OnRenewalCoolTime();
    void OnSkillSlotClick();

    Ref<Text> TextLockLevel, TextCollTime;
    Ref<Image> ImageCoolHide;
    Ref<Node> GoCoolTime, GoLock, GoEmpty, GoPoint, GoNotAvailable, TransImageSlot;
    Ref<Animator> AnimatorSkillCard;
};
