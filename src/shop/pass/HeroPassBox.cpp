/*
 * Plays the box effect, then draws an item for the level that pays, shows it and hands it over.
 * Open only queues the popup; the drawing and giving happen in its completion callback. An empty
 * result at any of these steps ends the chain quietly, without the notice and stage renewals.
 */
#include "shop/pass/HeroPassBox.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/pass/PassData.h"
#include "data/state/reward/RewardData.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/states/GameStateManager.h"
#include "progression/items/reveals/UIItemBoxEffectPopup.h"
#include "progression/items/reveals/UIItemDrawPopup.h"
#include "shop/pass/HeroPassClaims.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

void Draw(const std::shared_ptr<PassData>& level, PASS_TYPE track, const Method::FunctionVoid& onKept) {
    GameData& game = DataManager::GameData();
    // No level means nothing is left to claim by the time the box has opened.
    if (!level) return;
    const auto drawn = HeroPassClaims::DrawBoxItem(game, *level, track);
    if (!drawn) return;
    // Built before the item is given: it tells a better item from one that turns into coins.
    UIPopupManager::Instance()
        ->AddPopup<UIItemDrawPopup>()
        ->SetData(drawn)
        ->SetPrice(eRewardType::RandomEquip_Grade4, 0, 0)
        ->OnBuild();
    // Only an item really given renews the notice icon and the stage and reports back through
    // onKept.
    if (!HeroPassClaims::KeepBoxItem(game, *level, track, *drawn)) return;
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
    GameStateManager::Instance()->OnRenewalUIStage();
    if (onKept) onKept();
}

}  // namespace

namespace HeroPassBox {

void Open(int boxType, std::function<std::shared_ptr<PassData>()> levelToPay, PASS_TYPE track,
          Method::FunctionVoid onKept) {
    // Both functions are moved into the callback, which outlives this call. onKept may be empty,
    // but levelToPay is called untested and must be set.
    UIPopupManager::Instance()
        ->AddPopup<UIItemBoxEffectPopup>()
        ->SetBox(boxType)
        ->OnComplete([levelToPay = std::move(levelToPay), track, onKept = std::move(onKept)] {
            Draw(levelToPay(), track, onKept);
        })
        ->OnBuild();
}

}  // namespace HeroPassBox
