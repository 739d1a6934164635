/*
 * Switches between the three tabs and keeps their notice marks up to date. Opening a line stores
 * it, enters the tab chosen last and renews the marks; later messages go to the open tab first.
 * Toggles, states, marks and mark rules are parallel lists indexed by the tab's number, so a
 * change of order in one must be made in all of them.
 */
#include "factory/management/UIFactoryLinePopupItem.h"

#include "core/bus/EventMessage.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "ui/framework/widgets/ToggledObjects.h"

REGISTER_COMPONENT(UIFactoryLinePopupItem);

namespace {
// In the order of the tabs.
constexpr std::array kMarkRules{FactoryDataExtensions::GetSkinCostumeNoticeMarkType,
                                FactoryDataExtensions::GetHelmetItemNoticeMarkType,
                                FactoryDataExtensions::GetWeaponItemNoticeMarkType};
}  // namespace

void UIFactoryLinePopupItemBaseState::OnEnter(std::shared_ptr<::FactoryLineData> line) {
    SetActive(true);
    FactoryLineData = std::move(line);
}

void UIFactoryLinePopupItem::OnEnter(std::shared_ptr<::FactoryLineData> line) {
    FactoryLineData = std::move(line);
    SelectTab(CurrentTab);
    RenewMarks();
}

void UIFactoryLinePopupItem::OnEvent(EventMessage& message) {
    // A message can come between the popup's opening and its first renewal.
    if (!FactoryLineData) return;
    // The open tab acts before the marks are worked out again, so that the marks reflect what it
    // has just changed.
    StateList[static_cast<std::size_t>(CurrentTab)]->OnEvent(message);
    if (message.Id() != eMessage::NoticeIconItemSelect && message.Id() != eMessage::OnSkinItemGainClick) return;
    RenewMarks();
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
}

void UIFactoryLinePopupItem::SelectTab(eItemTab tab) {
    CurrentTab = tab;
    const auto chosen = static_cast<std::size_t>(tab);
    for (std::size_t i = 0; i < StateList.size(); ++i) {
        ToggleList[i]->SetSwitch(i == chosen);
        StateList[i]->SetActive(i == chosen);
    }
    // The line reaches a tab when it is selected; the hidden ones keep whatever line they were
    // last given.
    StateList[chosen]->OnEnter(FactoryLineData);
}

void UIFactoryLinePopupItem::Bind(Binder& bind) {
    bind.Field("ToggleList", ToggleList);
    bind.Field("StateList", StateList);
    bind.Field("NoticeIconList", NoticeIconList);
    bind.Action("OnTabClick", &UIFactoryLinePopupItem::SelectTab);
    // The loops here take their bound from one list and index another with it, so unequal lengths
    // have to be caught at binding.
    for (std::size_t count : {ToggleList.size(), StateList.size(), NoticeIconList.size()}) {
        if (count != kMarkRules.size()) bind.Fail("each of the three tabs needs a toggle, a state and a mark");
    }
}

void UIFactoryLinePopupItem::RenewMarks() {
    for (std::size_t i = 0; i < kMarkRules.size(); ++i) NoticeIconList[i]->OnRenewal(kMarkRules[i](*FactoryLineData));
}
