/*
 * Draws the switch from the flag in the game data and flips that flag on a tap. The component
 * keeps no copy of the state, so whoever changes the flag elsewhere has to call for a redraw.
 */
#include "ui/screens/world/UIStageBattleAutoBossEnter.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

REGISTER_COMPONENT(UIStageBattleAutoBossEnter);

void UIStageBattleAutoBossEnter::Bind(Binder& bind) {
    bind.Field("Arrow", autoBossEnterArrowImage);
    bind.Field("TextInfo", autoBossEnterInfoText);
    bind.Action("OnAutoBossEnterClick", &UIStageBattleAutoBossEnter::OnAutoBossEnterClick);
}

void UIStageBattleAutoBossEnter::OnRenewal() {
    const bool isOn = DataManager::GameData().isAutoBossEnter;
    autoBossEnterInfoText->SetText(
        Format("{0}\n <color=#{1}>{2}</color>", LocalizeManager::Localize(TableKeys::Localize_ETC4),
               isOn ? "18FF00" : "FF0000",
               LocalizeManager::Localize(isOn ? TableKeys::Localize_ETC5 : TableKeys::Localize_ETC6)));

    Node* arrow = autoBossEnterArrowImage;
    // Both turns are relative and one never ends, so an old one left running would add to the new.
    Tweens::Kill(arrow);
    if (isOn) {
        // A full turn at even speed ends at the angle where it began, so the loop shows no jump.
        Tweens::Rotate(arrow, -360, 1.5f).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::kForever).SetLook();
    } else {
        Tweens::Rotate(arrow, -60, 0.5f).SetRelative();
    }
}

void UIStageBattleAutoBossEnter::OnAutoBossEnterClick() {
    // A reference, so the flip lands in the game data before the redraw reads it.
    bool& isOn = DataManager::GameData().isAutoBossEnter;
    isOn = !isOn;
    OnRenewal();
}
