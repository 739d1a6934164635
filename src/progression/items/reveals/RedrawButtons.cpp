/*
 * Chooses which redraw button a draw result shows and writes the prices on them. At most one of
 * the three is active, and a held box takes precedence over both priced buttons.
 */
#include "progression/items/reveals/RedrawButtons.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

void RedrawButtons::Bind(Binder& bind) {
    bind.Field("TextDrawPrice", TextDrawPrice);
    bind.Field("TextRedrawPrice", TextRedrawPrice);
    bind.Field("TextDrawPriceNormal", TextDrawPriceNormal);
    bind.Field("TextRedrawBonus", TextRedrawBonus);
    bind.Field("GoRedrawButtonNormal", GoRedrawButtonNormal);
    bind.Field("GoRedrawButtonDiscount", GoRedrawButtonDiscount);
    bind.Field("GoRedrawButtonBonus", GoRedrawButtonBonus);
}

void RedrawButtons::SetPrice(eRewardType rewardType, int price, int redrawPrice, bool& isCostJewel) const {
    const GameData& game = DataManager::GameData();
    const bool canRedraw =
        rewardType != eRewardType::RandomEquip_Grade4 && game.IsTutorialComplete(eTutorialState::ItemDraw);
    const bool hasTickets = game.HasReward(rewardType);
    GoRedrawButtonBonus->SetActive(canRedraw && hasTickets);
    GoRedrawButtonNormal->SetActive(canRedraw && !hasTickets && !isCostJewel);
    GoRedrawButtonDiscount->SetActive(canRedraw && !hasTickets && isCostJewel);
    // Changed only after the buttons have read it, so the flag describes the previous draw above
    // and this one from here on. Without tickets, a first call with false shows the normal button
    // and leaves true, and the next shows the discount. Call it once per draw, or the discount
    // appears too early.
    if (canRedraw) isCostJewel = !hasTickets;

    TextRedrawBonus->SetText(
        Format("{0} x {1}", LocalizeManager::Localize(TableKeys::Localize_SkillDrawFree1), game.GetReward(rewardType)));
    TextDrawPriceNormal->SetText(std::to_string(price));
    TextDrawPrice->SetText(std::to_string(price));
    TextRedrawPrice->SetText(std::to_string(redrawPrice));
}
