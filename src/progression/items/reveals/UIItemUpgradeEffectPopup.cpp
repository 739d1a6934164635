/*
 * Applies the upgrade to the real item first, then replays it: pieces carry the power to the card,
 * the level and stats count up, and after a touch the card drops into the wallet. Three states are
 * kept apart: the real item holds the result, one copy holds the starting point, and another copy
 * sits on the card and grows as pieces land. SetData has to come before OnEnter, which changes the
 * item.
 */
#include "progression/items/reveals/UIItemUpgradeEffectPopup.h"

#include "TableKeys/Sound.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/user/eCoinType.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/reveals/Shares.h"
#include "progression/items/reveals/UIItemInfoItem.h"
#include "ui/framework/SortingOrder.h"
#include "ui/framework/particles/UIParticleManager.h"

REGISTER_COMPONENT(UIItemUpgradeEffectPopup);

namespace {
constexpr int kMaxEvenPieces = 10;
constexpr float kPieceInterval = 0.05f;
constexpr float kPauseAfterPieces = 0.2f;
constexpr float kPieceCurve = 6;
}  // namespace

UIItemUpgradeEffectPopup* UIItemUpgradeEffectPopup::SetData(std::shared_ptr<::ItemData> item) {
    ItemData = std::move(item);
    return this;
}

void UIItemUpgradeEffectPopup::OnEnter() {
    UIItemRevealPopup::OnEnter();
    const std::int64_t power = DataManager::GameData().CurrentMergeUpgradePower;
    // Copied before AddExp, since the level and stat counts start from this state.
    const auto before = std::make_shared<::ItemData>(*ItemData);
    ItemDataExtensions::AddExp(*ItemData, power);
    ItemDataExtensions::UpdateLevelUp(*ItemData);

    // The card gets a second copy, so that the pieces' AddExp leaves the starting point as it was.
    Present(std::make_shared<::ItemData>(*before));
    itemInfoItem_Exp->SetActivate(true);
    itemInfoItem_ItemLevel->SetActivate(false);
    GoLevelUp->SetActive(false);
    Run(Play(before, power));
}

void UIItemUpgradeEffectPopup::Bind(Binder& bind) {
    UIItemRevealPopup::Bind(bind);
    bind.Field("itemInfoItem_Exp", itemInfoItem_Exp);
    bind.Field("itemInfoItem_ItemLevel", itemInfoItem_ItemLevel);
    bind.Field("GoLevelUp", GoLevelUp);
    bind.Field("trarnsStart", trarnsStart);
}

Routine UIItemUpgradeEffectPopup::Play(std::shared_ptr<const ::ItemData> before, std::int64_t power) {
    co_await FlyPieces(power);
    co_await Seconds(kPauseAfterPieces);

    for (Node* cheer : {GoLevelUp, GoFanfare}) cheer->SetActive(ItemData->level > before->level);
    const auto levelBefore = static_cast<float>(before->level);
    // Levels show one higher than they are stored: going from 4 to 7 starts the row at 5 and
    // counts a gain of 3 up to 8.
    itemInfoItem_ItemLevel->Dramatic(levelBefore + 1, static_cast<float>(ItemData->level) - levelBefore);
    // Not skippable, so the stats wait for the level even after a skip.
    co_await AwaitRow(itemInfoItem_ItemLevel, false);
    co_await CountStats(before, ItemData, false);
    co_await AwaitTouch();
    GoLevelUp->SetActive(false);

    // HideRows goes over itemInfos alone, so these two rows are put away here.
    itemInfoItem_Exp->SetActivate(false);
    itemInfoItem_ItemLevel->SetActivate(false);
    co_await DropIntoWallet();
    UnlockAndClose();
}

Routine UIItemUpgradeEffectPopup::FlyPieces(std::int64_t power) {
    const auto remaining = std::make_shared<std::int64_t>(power);
    itemInfoItem_Exp->SetText(static_cast<double>(power), true);
    for (const std::int64_t share : SplitIntoShares(power, kMaxEvenPieces)) {
        // Keeps the item shown at launch, to compare on landing. The share is subtracted in either
        // case; with 30 left, a share of 3 makes the row show 27.
        const auto arrive = [this, share, remaining, shown = ItemCard->ItemData] {
            *remaining -= share;
            if (ItemCard->ItemData != shown) return;  // The popup has moved on to another item.
            ItemCard->DoPunchScale();
            ItemCard->AddExp(share);
            itemInfoItem_Exp->SetText(static_cast<double>(*remaining), false);
            SoundManager::OnPlay(TableKeys::Sound_SFXMerge12);
        };
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::NormalPiece,
                                                  ItemCard->GetNode()->Position(), trarnsStart->Position(), false)
            ->SetBezier(true, eBezierDirection::InverseTarget, kPieceCurve)
            ->SetStartRandomViewPortSize(Vec2(0.3f))
            ->SetStartScale(1.5f)
            ->SetLastScale(0.5f)
            ->SetSortingOrder(SortingOrder::kIconsOverPopups)
            ->SetEndEvent(arrive)
            ->OnBuild();
        // Spaces out the launches. The wait after the loop ends once the landed shares add up to
        // the whole power.
        co_await Seconds(kPieceInterval);
    }
    while (*remaining > 0) co_await NextFrame();
}
