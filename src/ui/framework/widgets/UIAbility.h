// One stat of a hero or an item. XML: ImageIcon, TextName and TextStat, each optional; the action ShowDescription.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Infinite;
class Text;
enum class eAbilityType;

class UIAbility final : public Component {
public:
    void SetAbility(eAbilityType iconType, std::string_view name, std::string_view format, float stat);
    void SetAbility(eAbilityType iconType, std::string_view name, const Infinite& stat);
    void SetAbility(eAbilityType iconType, std::string_view name, const std::string& stat);
    void SetDescription(std::string text) { description = std::move(text); }
    // In a popover, unless there is none.
    void ShowDescription();

    Ref<Image> ImageIcon;
    Ref<Text> TextName, TextStat;

private:
    void Bind(Binder& bind) override;

    std::string description;
};
