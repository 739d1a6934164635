/*
 * Shows one item option from its table row and plays the effect that unlocks it. SetData looks the
 * row up, keeps a pointer to it for ShowDescription, and sets every image, text and lock for the
 * given grade. PlayUnlockEffect then replays the unlocking over that state, so SetData has to come
 * first. Both share one routine handle, which IsPlaying also reads.
 */
#include "progression/items/UIItemOption.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/item/ItemOptionData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "progression/items/UIItemGrade.h"
#include "ui/framework/popovers/UIPopoverManager.h"

REGISTER_COMPONENT(UIItemOption);

namespace {
constexpr float kUnlockSeconds = 0.8f;
constexpr float kUnlockPunch = 0.1f;
}  // namespace

void UIItemOption::SetData(eGradeType currentGrade, std::string_view optionKey) {
    // An effect left running would take the lock off whatever option is shown next.
    unlocking.Kill();
    tableOptionData = DataManager::GetTableItemOptionData(optionKey);
    SetActive(tableOptionData != nullptr);
    if (!tableOptionData) return;

    const auto grade = static_cast<eGradeType>(tableOptionData->gradeLevel);
    // The option's own grade already counts as reached: an option of grade 3 is locked for an item
    // of grade 2 and open at grade 3.
    const bool isLocked = currentGrade < grade;
    const bool gleams = !isLocked && grade > eGradeType::Unique;
    selectImage->SetActive(false);
    Lock->SetActive(isLocked);
    iconImage->SetSprite(tableOptionData->iconName);
    gradeImage->SetSprite(ResourceManager::GetSpriteItemOptionBackground(grade));
    gradeImage->SetGleamLoop(gleams);
    gleams ? gradeImage->PlayGleam() : gradeImage->StopGleam();
    optionNameText->SetText(GameData_ItemOption_Extensions::GetOptionName(*tableOptionData));
    unlockGrade->SetGrade(grade)->Show();
    // Set on each call, because Unlock blanks this text.
    unlockConditionText->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup97), grade));
}

void UIItemOption::PlayUnlockEffect() {
    unlocking.Kill();
    unlocking = Run(Unlock());
}

void UIItemOption::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("gradeImage", gradeImage);
    bind.Field("selectImage", selectImage);
    bind.Field("optionNameText", optionNameText);
    bind.Field("unlockConditionText", unlockConditionText);
    bind.Field("Lock", Lock);
    bind.Field("unlockGrade", unlockGrade);
    bind.Action("ShowDescription", &UIItemOption::ShowDescription);
}

void UIItemOption::ShowDescription() {
    if (!tableOptionData) return;
    const std::string description = GameData_ItemOption_Extensions::GetOptionDescription(*tableOptionData);
    UIPopoverManager::Instance()->SetPopover<UIPopoverText>()->SetText(description)->Build();
}

// The lock comes off under a white flash.
Routine UIItemOption::Unlock() {
    // SetData with the new grade has already hidden the lock, so it is put back before it can come
    // off.
    Lock->SetActive(true);
    unlockConditionText->SetText("");
    Tweens::PunchScale(GetNode(), Vec2(kUnlockPunch), kUnlockSeconds, 1).SetEase(Ease::InOutBack);
    selectImage->SetActive(true);
    Tweens::Fade(selectImage, 1, kUnlockSeconds / 2).From(0).SetLoops(2, LoopType::Yoyo);
    co_await Seconds(kUnlockSeconds / 2);
    // The fade rises for 0.4 s and falls for 0.4 s, so the lock vanishes while the flash is at its
    // brightest.
    Lock->SetActive(false);
    co_await Seconds(kUnlockSeconds / 2);
    selectImage->SetActive(false);
    gradeImage->PlayGleam();
}
