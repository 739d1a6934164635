/*
 * Writes the main figures of a given save into six bound text fields, keeping no reference to the
 * save.
 */
#include "flow/services/account/CoundForm.h"

#include "core/UtilText.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CoundForm);

// Sets every field on each call, so nothing of a save shown earlier remains. With gold_inf at 0
// and an old gold of 500, the form shows 500.
void CoundForm::SetData(const UserData& user) {
    TextBestStage->SetText(ToText(user.stageData.bestStage));
    TextCurrentStage->SetText(ToText(user.stageData.currentStage));
    TextLevel->SetText(ToText(user.level));
    // The cloud copy may be older than the migration that fills gold_inf.
    TextGold->SetText(Util::GetCurrencyText(user.gold_inf > 0 ? user.gold_inf : user.gold.ToInfinite(), 0));
    TextJewel->SetText(ToText(user.jewel));
    TextMedal->SetText(ToText(user.medal));
}

void CoundForm::Bind(Binder& bind) {
    bind.Field("TextBestStage", TextBestStage);
    bind.Field("TextCurrentStage", TextCurrentStage);
    bind.Field("TextLevel", TextLevel);
    bind.Field("TextGold", TextGold);
    bind.Field("TextJewel", TextJewel);
    bind.Field("TextMedal", TextMedal);
}
