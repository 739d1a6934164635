/*
 * The popup keeps one shared relic and redraws itself wholly from it in OnRenewal. The arrows swap
 * that relic for a neighbour and redraw. A level-up takes the runes, raises the level, saves,
 * redraws, and then sends the message that makes the board behind the popup catch up. Since the
 * relic data is shared with the board, the new level needs no copying back.
 */
#include "progression/relics/board/UIRelicInfoPopup.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "ui/framework/effects/DramaticBurst.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIRelicInfoPopup);

using namespace TableKeys;
using namespace GameData_Relic_Extensions;

namespace {

constexpr Color kMaxBarColor = Color::Bytes(0, 240, 255);
constexpr Color kPiecesBarColor = Color::Bytes(209, 0, 211);

// The analytics name of a relic's reward type: "Relic3" for the third.
std::string RelicTypeName(int relicType) {
    // Relies on the relic reward types being consecutive from Relic1: a type two above Relic1
    // gives 2 + 1, so "Relic3".
    return "Relic" + std::to_string(relicType - static_cast<int>(eRewardType::Relic1) + 1);
}

}  // namespace

void UIRelicInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextName", TextName);
    bind.Field("TextLevel", TextLevel);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("ImageAmount", ImageAmount);
    bind.Field("TextAmount", TextAmount);
    bind.Field("GoLevelUpArrow", GoLevelUpArrow);
    bind.Field("TextOptionName", TextOptionName);
    bind.Field("TextOptionBefore", TextOptionBefore);
    bind.Field("GoArrow", GoArrow);
    bind.Field("TextOptionAfter", TextOptionAfter);
    bind.Field("GoLevelUpButton", GoLevelUpButton);
    bind.Field("TextLevelUpRuneCost", TextLevelUpRuneCost);
    bind.Field("GoMaxUpButton", GoMaxUpButton);
    bind.Field("ButtonLeft", ButtonLeft);
    bind.Field("ButtonRight", ButtonRight);
    bind.Action("OnLevelUpClick", &UIRelicInfoPopup::OnLevelUpClick);
    bind.Action("OnMaxClick", &UIRelicInfoPopup::OnMaxClick);
    bind.Action("OnLeftClick", &UIRelicInfoPopup::OnLeftClick);
    bind.Action("OnRightClick", &UIRelicInfoPopup::OnRightClick);
}

void UIRelicInfoPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    const TableRelicData* row = relicData ? relicData->TableData() : nullptr;
    // Nothing is drawn without a relic and its row, which also covers a lookup by key that found
    // no relic.
    if (!row) return;

    TextName->SetLabel(row->nameKey);
    ImageIcon->SetSprite(row->iconNameEnable);
    const auto star = DataManager::GameData().GetRelicStar();
    const std::string level = Format(LocalizeManager::Localize(Localize_LevelShortDot), relicData->level);
    // Once the star is owned, the other relics show its effect in green beside their level. The
    // star itself shows its level alone.
    if (!IsSuper(*relicData) && star && IsValid(*star)) {
        TextLevel->SetText(Format("{0} (<color=#42FF00>{1}</color>)", level, GetEffectValueText(*star)));
    } else {
        TextLevel->SetText(level);
    }

    const bool isMax = IsMaxLevel(*relicData);
    const int piecePrice = GetRelicPrice(*relicData);
    ImageAmount->SetColor(isMax ? kMaxBarColor : kPiecesBarColor);
    // The casts come before the division, as whole numbers would give 0 until the price is
    // reached: 3 pieces of 12 fill 0.25. The floor of 1 keeps a price of 0 from dividing by zero,
    // and at the top level the bar is simply full.
    ImageAmount->SetFillAmount(
        isMax ? 1 : static_cast<float>(relicData->count) / static_cast<float>(std::max(piecePrice, 1)));
    TextAmount->SetText(isMax ? LocalizeManager::Localize(Localize_RelicMax)
                              : Format("{0} / {1}", relicData->count, piecePrice));

    GoLevelUpArrow->SetActive(IsLevelUp(*relicData));
    // The two buttons exclude each other, so the top level swaps the level-up button for the one
    // that does nothing.
    GoLevelUpButton->SetActive(!isMax);
    TextLevelUpRuneCost->SetText(ToText(GetRunePrice(*relicData)));
    GoMaxUpButton->SetActive(isMax);

    const std::string description = LocalizeManager::Localize(row->descKey);
    // A positive effMax goes into the description as a percentage, 0.25 becoming 25. Otherwise the
    // text is shown as it stands, without being run through Format.
    TextOptionName->SetText(row->effMax > 0 ? Format(description, row->effMax * 100) : description);
    TextOptionBefore->SetText(GetEffectValueText(*relicData));
    TextOptionAfter->SetText(GetNextEffectValueText(*relicData));

    // Stepping on from a sole owned relic leads back to itself. The comparison is by pointer, so
    // it depends on getting the same shared object back, not an equal copy.
    const bool hasOthers = GetNextRelicData(*relicData) != relicData;
    ButtonLeft->SetActive(hasOthers);
    ButtonRight->SetActive(hasOthers);
}

void UIRelicInfoPopup::OnLevelUpClick() {
    if (!relicData) return;
    UserData& user = DataManager::UserData();
    // Read before AddLevel, while the relic is still at the level being paid from. The same figure
    // serves for the check and for the charge, so the two can't differ.
    const int runePrice = GetRunePrice(*relicData);
    // Too few runes and a relic not ready to level up give the same toast, and nothing has been
    // taken by then.
    if (user.rune < runePrice || !IsLevelUp(*relicData)) {
        UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_RelicEtc3))->OnBuild();
        return;
    }

    GameData_User_Extensions::SubRune(user, runePrice);
    AddLevel(*relicData);
    // Saved after both the runes and the level have changed, so the save doesn't hold a payment
    // without its level.
    DataManager::SaveData(0);
    OnRenewal();
    // The shop's purchase message is reused here: the relic board answers it by redrawing its
    // runes, levels and marks.
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnPurchaseRelicShop));
    DramaticLevelup::CallDramatic(GoArrow->Position());
    // Logged after AddLevel, so the level reported is the one just reached.
    LogManager::SetEvent(
        LogData::Create(LogEvent_Game_Relic_Level)
            .SetParametor({{LogParameterName::RELIC_TYPE, RelicTypeName(relicData->TableData()->relicType)},
                           {LogParameterName::RELIC_LEVEL, relicData->level}}));
}

void UIRelicInfoPopup::OnLeftClick() {
    if (!relicData) return;
    // The new relic replaces the held one before the redraw, so a later level-up applies to the
    // relic on screen.
    relicData = GetPrevRelicData(*relicData);
    OnRenewal();
}

void UIRelicInfoPopup::OnRightClick() {
    if (!relicData) return;
    relicData = GetNextRelicData(*relicData);
    OnRenewal();
}
