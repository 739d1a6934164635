/*
 * Keeps one icon reference per type in an array indexed by the enum and passes renewals on to it.
 */
#include "flow/notice/NoticeIconManager.h"

#include "flow/notice/UINoticeIcon.h"

void NoticeIconManager::AddIcon(UINoticeIcon* icon) {
    IconOf(icon->IconType) = icon;
}

void NoticeIconManager::OnRenewalNotice(eNoticeIconType type) {
    if (UINoticeIcon* icon = IconOf(type)) icon->OnRenewal();
}

void NoticeIconManager::OnRenewalNotice(std::initializer_list<eNoticeIconType> types) {
    for (const eNoticeIconType type : types) OnRenewalNotice(type);
}

void NoticeIconManager::OnRenewalNoticeTabs() {
    using enum eNoticeIconType;
    OnRenewalNotice({WorldMapTab, SkillTab, MergeTab, WorldTab, TrainingTab, ShopTab});
}

// Shows the given mark without asking the rules; an icon that works by rule replaces it at its
// next plain renewal.
void NoticeIconManager::SetNotice(eNoticeIconType type, eNoticeIconMarkType mark) {
    if (UINoticeIcon* icon = IconOf(type)) icon->OnRenewal(mark);
}
