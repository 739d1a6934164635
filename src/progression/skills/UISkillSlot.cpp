/*
 * Draws one skill slot from its slot data and turns taps on it into messages. OnEnter stores the
 * data, fills the card and clears what an earlier use left; OnRenewal then derives the locked,
 * empty and cooling states from that data and can be called again whenever it changes. The slot
 * does not equip anything itself: a tap sends the slot data with the slot's index, and a receiver
 * such as UIStageStateSkill decides what it means.
 */
#include "progression/skills/UISkillSlot.h"

#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "core/pools/TweenObjectPool.h"
#include "data/state/skill/SkillData.h"
#include "data/tables/records/BattleTables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/skills/UISkillCard.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UISkillSlot);

using GameData_SkillSlotData_Extensions::IsEmpty;

namespace {
constexpr float kPointerDip = 20;
constexpr float kPointerDipSeconds = 0.3f;
}  // namespace

void UISkillSlot::Bind(Binder& bind) {
    bind.Field("SkillCard", SkillCard);
    bind.Field("GoButton", GoButton);
    bind.Field("TextLockLevel", TextLockLevel);
    bind.Field("TextCollTime", TextCollTime);
    bind.Field("ImageCoolHide", ImageCoolHide);
    bind.Field("GoCoolTime", GoCoolTime);
    bind.Field("GoLock", GoLock);
    bind.Field("GoEmpty", GoEmpty);
    bind.Field("GoPoint", GoPoint);
    bind.Field("GoNotAvailable", GoNotAvailable);
    bind.Field("TransImageSlot", TransImageSlot);
    bind.Field("AnimatorSkillCard", AnimatorSkillCard);
    bind.Action("OnSkillSlotClick", &UISkillSlot::OnSkillSlotClick);
}

// The data is stored first because the steps after it read the member. It must not be null. An
// empty slot has no skill to give the card, so the card is only hidden.
void UISkillSlot::OnEnter(std::shared_ptr<::SkillSlotData> slot) {
    SkillSlotData = std::move(slot);
    const bool hasSkill = !IsEmpty(*SkillSlotData);
    if (hasSkill) SkillCard->OnEnter(SkillSlotData->skillData);
    SkillCard->SetActive(hasSkill);
    // OnRenewal touches neither the pointer nor the availability shade, so both are reset here.
    OnPointActive(false);
    SetAvailable(true);
    OnRenewal();
}

void UISkillSlot::OnRenewal() {
    GoLock->SetActive(IsLockSlot());
    GoEmpty->SetActive(IsEmpty(*SkillSlotData));
    // This overrides an earlier SetCoolTimeActive, which therefore lasts only until the next
    // renewal.
    GoCoolTime->SetActive(IsCoolingDown());
    OnRenewalCoolTime();
}

// Emptiness is tested first, so the skill is dereferenced only when the slot holds one.
bool UISkillSlot::IsCoolingDown() const {
    return !IsEmpty(*SkillSlotData) && !GameData_SkillData_Extensions::IsAvailable(*SkillSlotData->skillData);
}

void UISkillSlot::OnRenewalCoolTime() {
    // A null row stands for no cool-down, whether the skill is ready, the slot is empty or the
    // card has no row.
    const TableSkillData* row = IsCoolingDown() ? SkillCard->TableSkillData : nullptr;
    // The shade swallows taps, which is all that keeps a skill from being cast too soon.
    ImageCoolHide->GetNode()->SetTouchTarget(row != nullptr);
    if (!row) {
        ImageCoolHide->SetFillAmount(0);
        TextCollTime->SetText("");
        return;
    }
    // This is the time already passed, not the time left. With a cool time of 8 seconds and 2
    // passed, 6 are left and the shade fills 6 / 8 = 0.75 of the picture, shrinking towards 0.
    const TimeSpan elapsed = GameData_SkillData_Extensions::GetCoolTime(*SkillSlotData->skillData);
    const float secondsLeft = row->coolTime - static_cast<float>(elapsed.TotalSeconds());
    ImageCoolHide->SetFillAmount(secondsLeft / row->coolTime);
    TextCollTime->SetText(Util::GetSecondsText(secondsLeft));
}

void UISkillSlot::SetAvailable(bool isAvailable) {
    GoNotAvailable->SetActive(!isAvailable);
}

void UISkillSlot::SetUnlockLevel(int level) {
    TextLockLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_FactoryLine4), level));
}

void UISkillSlot::SetCoolTimeActive(bool isShown) {
    GoCoolTime->SetActive(isShown);
}

void UISkillSlot::SetLevelScale(float scale) {
    SkillCard->SetLevelScale(scale);
}

void UISkillSlot::SetMpScale(float scale) {
    SkillCard->SetMpScale(scale);
}

void UISkillSlot::OnPointActive(bool isShown) {
    GoPoint->SetActive(isShown);
    AnimatorSkillCard->SetEnabled(isShown);
    if (!isShown) {
        TweenObjectPool::Pause(GoPoint);
        // The animator stops wherever it is when disabled, so the slot image is set upright by
        // hand.
        TransImageSlot->SetLocalRotation(0);
        return;
    }
    // The end point is 20 below where the pointer stands when the tween is made; the endless yoyo
    // carries it down and back up until it is paused.
    TweenObjectPool::Play(GoPoint, [this] {
        return Tweens::LocalMoveY(GoPoint, GoPoint->LocalPosition().y - kPointerDip, kPointerDipSeconds)
            .SetLoops(Tween::kForever, LoopType::Yoyo)
            .SetLook();
    });
    // The random value lets slots that are pointed at together start differently instead of moving
    // in step.
    AnimatorSkillCard->Play("Idle", Random::Value());
}

// A slot that was never given data counts as locked, so this can be asked before OnEnter.
bool UISkillSlot::IsLockSlot() const {
    return !SkillSlotData || SkillSlotData->isLock;
}

// Empty slots send the message too, because an empty slot is a valid place for a chosen skill.
void UISkillSlot::OnSkillSlotClick() {
    if (IsLockSlot()) return;
    EventManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::OnSkillSlotClick).SetData(SkillSlotData).SetInt(SlotIndex));
}
