/*
 * Fills an icon, a name and a stat text, and opens a popover with the description on request. The
 * overloads for a float and an Infinite turn the number into text and end in the string overload,
 * which does the drawing.
 */
#include "ui/framework/widgets/UIAbility.h"

#include "core/UtilText.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "ui/framework/popovers/UIPopoverManager.h"

REGISTER_COMPONENT(UIAbility);

void UIAbility::SetAbility(eAbilityType iconType, std::string_view name, std::string_view format, float stat) {
    SetAbility(iconType, name, Format(format, stat));
}

void UIAbility::SetAbility(eAbilityType iconType, std::string_view name, const Infinite& stat) {
    SetAbility(iconType, name, Util::GetValueText(stat));
}

void UIAbility::SetAbility(eAbilityType iconType, std::string_view name, const std::string& stat) {
    // Setting an ability also shows the node, so a hidden entry can be reused without another
    // call.
    SetActive(true);
    if (ImageIcon) ImageIcon->SetSprite(ResourceManager::GetSprite(iconType));
    if (TextName) TextName->SetText(name);
    if (TextStat) TextStat->SetText(stat);
}

void UIAbility::ShowDescription() {
    // An empty description opens no popover.
    if (!description.empty()) UIPopoverManager::Instance()->SetPopover<UIPopoverText>()->SetText(description)->Build();
}

void UIAbility::Bind(Binder& bind) {
    bind.Optional("ImageIcon", ImageIcon);
    bind.Optional("TextName", TextName);
    bind.Optional("TextStat", TextStat);
    bind.Action("ShowDescription", &UIAbility::ShowDescription);
}
