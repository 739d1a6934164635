/*
 * Draws a skill from two sources, the player's SkillData and its table row, and reports taps on
 * the event bus. Entering stores both and renews the card; a later renewal reads them again, so a
 * changed level shows without entering anew. The last step of a renewal is virtual: an owned card
 * shows level and notice there, a disabled one where the skill is unlocked.
 */
#include "progression/skills/UISkillCard.h"

#include "core/bus/EventManager.h"
#include "core/pools/TweenObjectPool.h"
#include "data/DataManager.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/skill/SkillData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "progression/skills/SkillTexts.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UISkillCard);
REGISTER_COMPONENT(UISkillDisableCard);

namespace {
constexpr float kLevelGrowSeconds = 0.3f;
constexpr int kStagesPerWorld = 100;
}  // namespace

void UISkillCard::Bind(Binder& bind) {
    // Optional parts are tested for null before use; the others are used unchecked.
    bind.Optional("TextName", TextName);
    bind.Field("TextLevel", TextLevel);
    bind.Field("TextManaCost", TextManaCost);
    bind.Field("ImageSkillIcon", ImageSkillIcon);
    bind.Optional("ImageElemental", ImageElemental);
    bind.Field("GoFrame", GoFrame);
    bind.Field("GoLevel", GoLevel);
    bind.Field("GoMp", GoMp);
    bind.Optional("NoticeIcon", NoticeIcon);
    bind.Action("OnSkillClick", &UISkillCard::OnSkillClick);
}

// The skill must not be null, since its key is read at once. Its row may be missing, and OnRenewal
// then draws nothing.
void UISkillCard::OnEnter(std::shared_ptr<::SkillData> data) {
    SkillData = std::move(data);
    TableSkillData = DataManager::GetTableSkillData(SkillData->Key);
    OnRenewal();
}

void UISkillCard::OnRenewal() {
    if (!TableSkillData) return;
    if (TextName) TextName->SetLabel(TableSkillData->nameKey);
    TextManaCost->SetText(ToText(SkillTexts::ManaCost(*TableSkillData)));
    ImageSkillIcon->SetSprite(TableSkillData->IconName);
    if (ImageElemental) ImageElemental->SetSprite(ElementalData(TableSkillData->elementalKey).GetSprite());
    ShowOwnership();
}

void UISkillCard::ShowOwnership() {
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShortDot), SkillData->level));
    if (NoticeIcon) NoticeIcon->OnRenewal(SkillData->noticeIconMarkType);
}

void UISkillCard::SetFrame(bool isShown) {
    GoFrame->SetActive(isShown);
}

void UISkillCard::SetLevelActive(bool isShown) {
    GoLevel->SetActive(isShown);
}

void UISkillCard::SetMpActive(bool isShown) {
    GoMp->SetActive(isShown);
}

void UISkillCard::SetLevelTextColor(Color color) {
    TextLevel->SetColor(color);
}

void UISkillCard::SetLevelScale(float scale) {
    TextLevel->GetNode()->SetLocalScale(scale);
}

void UISkillCard::SetMpScale(float scale) {
    GoMp->SetLocalScale(scale);
}

void UISkillCard::TweenLevelTextScale(float scale) {
    Node* label = TextLevel->GetNode();
    if (scale == 1) {
        // The running tween is stopped first, or it would go on writing its own scale over the 1.
        TweenObjectPool::Pause(label);
        label->SetLocalScale(1);
    } else {
        TweenObjectPool::Play(label, [=] { return Tweens::Scale(label, scale, kLevelGrowSeconds); });
    }
}

void UISkillCard::OnSkillClick() {
    // A locked card returns before the notice is touched, so such a tap does not count as seen.
    if (isLockButton) return;
    if (NoticeIcon && SkillData->noticeIconMarkType != eNoticeIconMarkType::None) {
        // The mark is cleared in the skill's data as well as on the icon, or the next renewal
        // would bring it back. The tab notices are renewed after that, so that they can take the
        // change into account.
        SkillData->noticeIconMarkType = eNoticeIconMarkType::None;
        NoticeIcon->OnRenewal(eNoticeIconMarkType::None);
        NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::SkillTab, eNoticeIconType::WorldMapTab});
    }
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnSkillCardClick).SetData(SkillData));
}

void UISkillDisableCard::Bind(Binder& bind) {
    UISkillCard::Bind(bind);
    bind.Field("ImgLock", ImgLock);
}

// Builds a stand-alone SkillData for the key, marked as locked, so the base class can draw a skill
// the player lacks and a tap still carries a skill.
void UISkillDisableCard::OnEnter(std::string_view key) {
    auto skill = std::make_shared<::SkillData>(key);
    skill->isLock = true;
    UISkillCard::OnEnter(std::move(skill));
}

// Runs only when the row was found, as OnRenewal returns earlier without one. World 0 shows a
// fixed label and no lock; world 3 shows the lock and 3 * 100 = 300.
void UISkillDisableCard::ShowOwnership() {
    const int world = TableSkillData->unlockWorld;
    ImgLock->SetActive(world > 0);
    if (world == 0) return TextLevel->SetLabel(TableKeys::Localize_Popup158);
    TextLevel->SetText(Format("<color=#0AA4C4>{0}{1}</color>", LocalizeManager::Localize(TableKeys::Localize_Popup164),
                              world * kStagesPerWorld));
}
