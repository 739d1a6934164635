// Finds the "something to do here" mark of a type, so that whoever changed the data behind it can have it renewed.
// A type without a mark on any screen is ignored.
#pragma once

#include <array>
#include <initializer_list>

#include "core/Singleton.h"
#include "data/state/NoticeIconTypes.h"
#include "engine/scene/Ref.h"

class UINoticeIcon;

class NoticeIconManager final : public Singleton<NoticeIconManager> {
public:
    // Replaces any earlier icon of its type.
    void AddIcon(UINoticeIcon* icon);
    void OnRenewalNotice(eNoticeIconType type);
    void OnRenewalNotice(std::initializer_list<eNoticeIconType> types);
    void OnRenewalNoticeTabs();
    void SetNotice(eNoticeIconType type, eNoticeIconMarkType mark);

private:
    Ref<UINoticeIcon>& IconOf(eNoticeIconType type) { return NoticeIconDict.at(static_cast<size_t>(type)); }

    std::array<Ref<UINoticeIcon>, static_cast<size_t>(eNoticeIconType::Count)> NoticeIconDict;
};
