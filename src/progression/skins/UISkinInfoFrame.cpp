/*
 * Fills a panel from one skin: its own bonus, the names of the three pieces in its set, and the
 * two set effects coloured by how many pieces are owned. The base OnEnter walks from the skin's
 * table row to the set's state and on to the set's row, then writes the labels in one pass. The
 * item variant runs that first and then fills an item card. Neither class remembers the skin, so a
 * change in ownership shows only after another OnEnter.
 */
#include "progression/skins/UISkinInfoFrame.h"

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/skins/SkinLooks.h"
#include "ui/framework/widgets/UIAbility.h"

REGISTER_COMPONENT(UIBaseSkinInfoFrame);
REGISTER_COMPONENT(UISkinItemInfoFrame);

namespace {
// Green marks a piece that is owned or an effect that is reached, grey one that is not.
std::string Lit(std::string_view text, bool isLit) {
    return UtilRichText::SetColor(text, isLit ? "18FF00" : "9D9D9D");
}

// A null piece gives an empty string, which clears the label instead of leaving the name from the
// skin shown before.
std::string PieceText(const std::shared_ptr<SkinData>& piece) {
    return piece ? Lit(SkinDataExtensions::GetName(*piece), piece->isGain) : "";
}
}  // namespace

void UIBaseSkinInfoFrame::OnEnter(const SkinData& skin) {
    const TableSkinItemData* row = DataManager::GetTableSkinItemData(skin.Key);
    // Each lookup passes null on to the next, so the single test of setRow also proves that row
    // and set are valid for everything below.
    const auto set = row ? FindByKey(DataManager::GameData().SkinSetDataList, row->skinSetKey) : nullptr;
    const TableSkinItemSetData* setRow = set ? DataManager::GetTableSkinItemSetData(set->Key) : nullptr;
    if (!setRow) return;

    const auto bonuses = BonusesOf(AbilityDataSkin(*row));
    // Only the first bonus is shown. The empty test has to come first, because front() on an empty
    // container is undefined.
    if (!bonuses.empty()) bonuses.front().Show(*AbilityDefault, bonuses.front().bonusKey, "{0}%");
    TextSetHelmet->SetText(PieceText(set->helmetData));
    TextSetWeapon->SetText(PieceText(set->weaponData));
    TextSetConstume->SetText(PieceText(set->costumeData));

    const int owned = SkinSetDataExtensions::GetSkinSetCount(*set);
    // Values are stored as fractions, so 0.05 is formatted as 5. With two pieces owned the first
    // effect is green and the second grey; with three, both are green.
    const auto showEffect = [owned](Text& title, Text& effect, int pieces, std::string_view nameKey, float value) {
        title.SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup128), pieces));
        effect.SetText(Lit(Format(LocalizeManager::Localize(nameKey), value * 100), owned >= pieces));
    };
    showEffect(*TextSetTitle2, *TextSetEffect2, 2, setRow->setEffectName2, setRow->setEffectValue2);
    showEffect(*TextSetTitle3, *TextSetEffect3, 3, setRow->setEffectName3, setRow->setEffectValue3);
}

void UIBaseSkinInfoFrame::Bind(Binder& bind) {
    bind.Field("AbilityDefault", AbilityDefault);
    bind.Field("TextSetHelmet", TextSetHelmet);
    bind.Field("TextSetWeapon", TextSetWeapon);
    bind.Field("TextSetConstume", TextSetConstume);
    bind.Field("TextSetTitle2", TextSetTitle2);
    bind.Field("TextSetEffect2", TextSetEffect2);
    bind.Field("TextSetTitle3", TextSetTitle3);
    bind.Field("TextSetEffect3", TextSetEffect3);
}

void UISkinItemInfoFrame::OnEnter(const SkinData& skin) {
    UIBaseSkinInfoFrame::OnEnter(skin);
    const auto item = DataManager::GameData().GetItemData(skin);
    // This runs even when the base returned early, so the card always follows the current skin.
    // Without an item it is hidden rather than left on the previous one.
    ItemCard->SetActive(item != nullptr);
    if (item) ItemCard->OnEnter(item);
}

void UISkinItemInfoFrame::Bind(Binder& bind) {
    UIBaseSkinInfoFrame::Bind(bind);
    bind.Field("ItemCard", ItemCard);
}
