/*
 * Lists the line's costumes in a recycling list and handles the taps on their cards. Entering the
 * tab filters and sorts a copy of the costumes, fills the list from it and renews the bonus panel.
 * Gain and buy messages open the reward popup, while an equip message changes the costume at once.
 */
#include "factory/management/UIFactoryLinePopupItemSkinState.h"

#include "TableKeys/Define.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "factory/management/UIFactoryLinePopupItemInfo.h"
#include "progression/skins/UISkinCard.h"
#include "progression/skins/UISkinRewardPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIFactoryLinePopupItemSkinState);

// Works on a copy of the list, so filtering and sorting do not disturb the line's own order.
RecordList<SkinData> UIFactoryLinePopupItemSkinState::ListCostumes(const ::FactoryLineData& line) {
    RecordList<SkinData> costumes = line.skinCostumeList;
    // A package's price is the world that offers it.
    std::erase_if(costumes, [](const auto& skin) {
        const TableSkinItemData* row = DataManager::GetTableSkinItemData(skin->Key);
        // Costumes without a table row are dropped too. For a package, if the highest world is 5,
        // a price of 5 stays and a price of 6 is removed.
        return !row || (static_cast<eSkinGainType>(row->gainType) == eSkinGainType::Package &&
                        row->gainPrice > DataManager::GetDefineInt(TableKeys::Define_MAX_WORLD));
    });
    // False sorts before true: the worn costume gets (false, ...), a marked one (true, false) and
    // the rest (true, true). The sort must be stable for equal pairs to keep the line's order.
    std::ranges::stable_sort(costumes, {}, [&line](const auto& skin) {
        return std::pair(!FactoryDataExtensions::IsEquipSkinItemData(line, *skin),
                         skin->noticeMark == eNoticeIconMarkType::None);
    });
    return costumes;
}

void UIFactoryLinePopupItemSkinState::OnEnter(std::shared_ptr<::FactoryLineData> line) {
    UIFactoryLinePopupItemBaseState::OnEnter(line);
    const RecordList<SkinData> costumes = ListCostumes(*line);
    // The list may fill cards again while scrolling, long after this method has returned, so the
    // callback owns copies of the costumes and the line.
    ScrollView->Reload<UISkinCard>(static_cast<int>(costumes.size()), [costumes, line](UISkinCard& card, int index) {
        card.OnEnter(costumes[index]);
        if (FactoryDataExtensions::IsEquipSkinItemData(*line, *costumes[index])) card.SetEquipActive();
    });
    FrameInfo->OnEnter(*line);
}

// The popup renews itself after each of these.
void UIFactoryLinePopupItemSkinState::OnEvent(EventMessage& message) {
    const eMessage id = message.Id();
    const bool isGain = id == eMessage::OnSkinItemGainClick || id == eMessage::OnSkinItemBuyClick;
    // The payload is read as a card for these three messages alone, as others may carry something
    // else.
    const auto* card = isGain || id == eMessage::OnSkinItemEquipClick ? message.GetData<UISkinCard>(0) : nullptr;
    if (!card || !card->SkinData) return;
    if (!isGain) return OnEquipSkinItem(card->SkinData);
    UIPopupManager::Instance()->AddPopup<UISkinRewardPopup>()->SetSkinItemData(card->SkinData)->OnBuild();
}

void UIFactoryLinePopupItemSkinState::Bind(Binder& bind) {
    bind.Field("ScrollView", ScrollView);
    bind.Field("FrameInfo", FrameInfo);
}

void UIFactoryLinePopupItemSkinState::OnEquipSkinItem(const std::shared_ptr<SkinData>& skin) {
    // A tap on the costume already worn ends here, so it does not count towards the costume change
    // quest.
    if (FactoryDataExtensions::IsEquipSkinItemData(*FactoryLineData, *skin)) return;
    FactoryDataExtensions::EquipSkinCostumeData(*FactoryLineData, skin);
    DataManager::GameData().OnEventQuest(eQuestTimingType::SkinChange, 0, 0, 1, 1);
}
