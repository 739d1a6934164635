/*
 * Shows what stands between the player and an unbought line, and carries out its purchase. OnEnter
 * keeps the record and works out the price, and the buy click later checks and charges that same
 * stored price. A purchase first takes the gold, then sets up the record, and only then reports to
 * quests and, while lines remain to be bought, to listeners, tutorials and notices.
 */
#include "factory/widgets/UIFactoryLineLock.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/enums/SkinEnums.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/analytics/EnumNames.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "shop/Shortage.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(UIFactoryLineLock);

namespace {

void LogFirstPurchase(eClassType classType) {
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Action_FactoryLinePurchase)
                             .SetParametor({{LogParameterName::FACTORY_LINE_CLASS, NameOf(classType)}}));
}

void Purchase(FactoryLineData& data) {
    // The record is changed before the quest events are sent, since these carry the line's level
    // and the total item level as they stand after the purchase.
    FactoryDataExtensions::SetPurchaseFactory(data);
    FactoryDataExtensions::InitializeMachineData(data);
    FactoryDataExtensions::UpdateSkinCostumeData(data);
    FactoryDataExtensions::UpdateSkinMachineData(data);

    GameData& gameData = DataManager::GameData();
    gameData.UpdateItemFactoryPower();
    gameData.OnEventQuest(eQuestTimingType::FactoryLineUpgrade, static_cast<int>(data.classType), 0, 0, data.level);
    gameData.OnEventQuest(eQuestTimingType::ItemLv, 0, 0, 0, gameData.GetTotalItemLevel());
}

void StartTutorialOf(eClassType classType) {
    // Only these two classes bring a lesson with them: Bow starts GoldGear and Dagger starts
    // TurboBooster, unless it is already complete.
    if (classType != eClassType::Bow && classType != eClassType::Dagger) return;
    const auto tutorial = classType == eClassType::Bow ? eTutorialState::GoldGear : eTutorialState::TurboBooster;
    if (!DataManager::GameData().IsTutorialComplete(tutorial)) TutorialManager::Instance()->OnTutorial(tutorial);
}

}  // namespace

void UIFactoryLineLock::Bind(Binder& bind) {
    bind.Field("GoHidePanel", GoHidePanel);
    bind.Field("ButtonBuy", GoBuyButton);
    bind.Field("GoBuyButtonHide", GoBuyButtonHide);
    bind.Field("GoLock", GoLock);
    bind.Field("TextAddPrice", TextAddPrice);
    bind.Field("TextLockLevel", TextLockLevel);
    bind.Field("TextName", TextName);
    bind.Field("TextDesc", TextDesc);
    bind.Field("ImageClass", ImageClass);
    bind.Action("OnFactoryLineBuyClick", &UIFactoryLineLock::OnFactoryLineBuyClick);
}

bool UIFactoryLineLock::IsLevelShort(const ::FactoryLineData& data) {
    const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(data.Key);
    // Reaching the level is enough: with addUserLevel 20, a player at 19 is short and one at 20 is
    // not. A line without a table row never counts as short.
    return row && row->addUserLevel > static_cast<float>(DataManager::UserData().level);
}

void UIFactoryLineLock::OnEnter(std::shared_ptr<::FactoryLineData> data) {
    FactoryLineData = std::move(data);
    const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(FactoryLineData->Key);
    GoHidePanel->SetActive(!FactoryDataExtensions::IsBuy(*FactoryLineData));
    // A bought line needs only its cover hidden. The texts and Price then stay as they were.
    if (!GoHidePanel->ActiveSelf() || !row) return;

    GoLock->SetActive(IsLevelShort(*FactoryLineData));
    // Exactly one of the two shows: the lock while the player's level is short, the buy button
    // otherwise.
    GoBuyButton->SetActive(!GoLock->ActiveSelf());
    TextLockLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_FactoryLine4), row->addUserLevel));
    // The skin effect is a factor on the table price, so 1000 at a rate of 0.9 becomes 900. The
    // result is kept, so that the click charges the amount on the label.
    Price = FactoryDataExtensions::GetFactoryLineAddPrice(*FactoryLineData) *
            DataManager::GameData().GetSkinEffectValue(eSkinSetEffectType::FactoryLevelUpCostRate);
    TextAddPrice->SetText(Util::GetCurrencyText(Price, 0));
    // Grey as the level-up button is when gold is short, but still pressed for the way to more gold.
    GoBuyButtonHide->SetActive(DataManager::UserData().gold_inf < Price);

    if (const auto* character = DataManager::GetTableCharacterData(row->unitKey))
        TextName->SetLabel(character->nameKey);
    TextDesc->SetLabel(row->factoryPurchaseDescKey);
    ImageClass->SetSprite(ResourceManager::GetSpriteClassIcon(FactoryLineData->classType));
}

void UIFactoryLineLock::OnFactoryLineBuyClick() {
    if (!ContentUnlockManager::IsTutorialReached(eTutorialState::FactoryPurchase)) return;
    // A reference, so the subtraction below changes the player's own gold and not a copy.
    Infinite& gold = DataManager::UserData().gold_inf;
    if (gold < Price) return Shortage::SayGoldIsShort();

    // Logged once the gold is known to suffice, but before Purchase changes the record, so that
    // isFirstBuy still tells of the time before this purchase.
    if (!FactoryLineData->isFirstBuy) LogFirstPurchase(FactoryLineData->classType);
    gold -= Price;
    Purchase(*FactoryLineData);
    if (DataManager::GameData().IsFullFactoryLine()) return;

    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnFactoryLinePurchace).SetData(FactoryLineData));
    StartTutorialOf(FactoryLineData->classType);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
}
