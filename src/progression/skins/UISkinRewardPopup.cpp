/*
 * Presents a gained skin in two stages. OnRenewal fills every widget while the character is still
 * hidden, then starts Reveal, a coroutine that brings in the name, the ability and finally the
 * character with its fanfare. The popup cannot be closed until that sequence ends. SetSkinItemData
 * has to come before OnRenewal, which reads the skin.
 */
#include "progression/skins/UISkinRewardPopup.h"

#include "data/DataManager.h"
#include "data/state/skin/SkinData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "progression/skins/SkinLooks.h"
#include "ui/framework/widgets/UIItemIconNText.h"

REGISTER_COMPONENT(UISkinRewardPopup);

namespace {
constexpr float kLineSeconds = 0.35f;
constexpr float kLandSeconds = 0.3f;
constexpr float kLandFromScale = 1.7f;
constexpr float kRestScale = 1.4f;
}  // namespace

UISkinRewardPopup* UISkinRewardPopup::SetSkinItemData(std::shared_ptr<SkinData> skin) {
    SkinItemData = std::move(skin);
    return this;
}

void UISkinRewardPopup::OnRenewal() {
    const TableSkinItemData* row = DataManager::GetTableSkinItemData(SkinItemData->Key);
    // Leaving here also skips Reveal, so the close lock is not taken for a skin without a row.
    if (!row) return;
    ShowCostume(*SkeletonCharacter, *row);
    // The costume is prepared now but stays hidden until Reveal shows it.
    SkeletonCharacter->SetActive(false);
    ImageCard->SetSprite(ResourceManager::GetSprite(static_cast<eSkinGrade>(row->grade)));

    ITName->Inits();
    ITName->SetLabel(row->nameKey);
    ITName->SetImage(ResourceManager::GetSpriteClassIcon(SkinDataExtensions::GetClassType(*SkinItemData)));
    ITName->SetShow();
    ITAbility->Inits();
    // Without a bonus the ability widget stays as Inits left it, though Reveal still runs its
    // entrance.
    if (const auto bonuses = BonusesOf(AbilityDataSkin(*row)); !bonuses.empty()) {
        const SkinBonus& bonus = bonuses.front();
        ITAbility->SetImage(ResourceManager::GetSprite(bonus.type));
        ITAbility->SetText(Format("{0} + {1}%", LocalizeManager::Localize(bonus.statKey), bonus.percent));
        ITAbility->SetShow();
    }
    Rerun(Reveal(), "Reveal");
}

void UISkinRewardPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkeletonCharacter", SkeletonCharacter);
    bind.Field("ImageCard", ImageCard);
    bind.Field("GoFanfare", GoFanfare);
    bind.Field("touchHint", touchHint);
    bind.Field("ITName", ITName);
    bind.Field("ITAbility", ITAbility);
}

// The lock lasts three line pauses and the landing: 3 * 0.35 + 0.3 = 1.35 seconds. The touch hint
// returns only with the unlock, so it never invites a tap that would be refused.
Routine UISkinRewardPopup::Reveal() {
    SetCloseLock(true);
    touchHint->SetActive(false);
    GoFanfare->SetActive(false);
    co_await Seconds(kLineSeconds);
    ITName->Dramatic();
    co_await Seconds(kLineSeconds);
    ITAbility->Dramatic();
    co_await Seconds(kLineSeconds);
    SkeletonCharacter->SetActive(true);
    GoFanfare->SetActive(true);
    // The character shrinks from 1.7 to 1.4. The wait below uses the same duration, so the lock
    // opens as the landing ends.
    Tweens::Scale(SkeletonCharacter->GetNode(), kRestScale, kLandSeconds).From(kLandFromScale);
    co_await Seconds(kLandSeconds);
    SetCloseLock(false);
    touchHint->SetActive(true);
}
