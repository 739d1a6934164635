// The face of a skill: its picture, level, mana cost and element. A tap goes to the bus with the skill.
#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Text;
class UINoticeIcon;
struct SkillData;
struct TableSkillData;

// XML: the fields below, of which TextName, NoticeIcon and ImageElemental are optional; the action OnSkillClick.
class UISkillCard : public Component {
public:
    void OnEnter(std::shared_ptr<::SkillData> data);
    // Leaves the card as it is for a skill without a row.
    void OnRenewal();

    void SetFrame(bool isShown);
    void SetLockButton(bool isLocked) { isLockButton = isLocked; }
    void SetLevelActive(bool isShown);
    void SetMpActive(bool isShown);
    void SetLevelTextColor(Color color);
    void SetLevelScale(float scale);
    void SetMpScale(float scale);
    // Grows the level label; 1 puts it back at once.
    void TweenLevelTextScale(float scale);

    std::shared_ptr<::SkillData> SkillData;
    const ::TableSkillData* TableSkillData = nullptr;

protected:
    void Bind(Binder& bind) override;
    virtual void ShowOwnership();

    Ref<Text> TextLevel;

private:
    void OnSkillClick();

    Ref<Text> TextName, TextManaCost;
    Ref<Image> ImageSkillIcon, ImageElemental;
    Ref<Node> GoFrame, GoLevel, GoMp;
    Ref<UINoticeIcon> NoticeIcon;
    bool isLockButton = false;
};

// A skill that the player does not own, and where it is to be found.
class UISkillDisableCard final : public UISkillCard {
public:
    void OnEnter(std::string_view key);

private:
    void Bind(Binder& bind) override;
    void ShowOwnership() override;

    Ref<Node> ImgLock;
};
