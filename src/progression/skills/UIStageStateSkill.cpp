/*
 * Runs the skill screen: drawing skills for books or jewels, showing their details and putting
 * them into slots. Taps on cards and slots arrive as messages in OnEvent. A card tap opens the
 * details, whose button leads to BeginEquip; that either equips at once or parks the skill in
 * GameData::CurrentSkillData, and the next slot tap then places it instead of opening details.
 * OnRenewal rebuilds the whole screen and drops a parked skill, so a choice does not survive it.
 */
#include "progression/skills/UIStageStateSkill.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "progression/skills/SkillFrames.h"
#include "progression/skills/UISkillBookEffectPopup.h"
#include "progression/skills/UISkillCard.h"
#include "progression/skills/UISkillGainPopup.h"
#include "progression/skills/UISkillInfomationPopup.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "shop/Shortage.h"

REGISTER_COMPONENT(UIStageStateSkill);

namespace {

// A book goes before jewels. The price text, the icons, the draw limit and the payment all ask
// here, so that what the button shows is what Draw takes.
bool HasBook() {
    return DataManager::GameData().HasReward(eRewardType::SkillBook);
}

// A book draw returns early, so it costs no jewels and does not count towards the draw limit.
// Otherwise the price is read before the count goes up, which keeps it the price of this draw even
// if it depends on the count.
void PayForDraw() {
    GameData& game = DataManager::GameData();
    if (HasBook()) return game.ConsumeReward(eRewardType::SkillBook);
    game.userData.jewel -= game.GetSkillDrawPrice();
    game.userData.skillDrawCount = SaturateAdd(game.userData.skillDrawCount, 1);
    UIManager::Instance()->OnRenewalGoods();
}

// Fills in the texts but does not open the alert; the caller still has to add its callback and
// call OnBuild.
UIAlertPopup* Ask(UIAlertPopup* alert, std::string_view titleKey, std::string_view textKey, std::string_view okKey) {
    return alert->SetTitle(LocalizeManager::Localize(titleKey))
        ->SetDescription(LocalizeManager::Localize(textKey))
        ->SetYesText(LocalizeManager::Localize(okKey))
        ->SetButtonType(ePopupButtonType::OkOrClose);
}

// A skill without a table row opens nothing, since the popup dereferences that row when it renews.
void ShowSkill(const std::shared_ptr<SkillData>& skill, PopupAction onButton) {
    if (!DataManager::GetTableSkillData(skill->Key)) return;
    auto* popup = UIPopupManager::Instance()->SetPopup<UISkillInfomationPopup>();
    popup->SetSkillData(skill)->OnOkCallback(std::move(onButton))->OnBuild();
}

}  // namespace

void UIStageStateSkill::Bind(Binder& bind) {
    UIBaseStageState::Bind(bind);
    bind.Field("SkillSlotFrame", SkillSlotFrame);
    bind.Field("SkillCardFrame", SkillCardFrame);
    bind.Field("SkillCardFrameSelected", SkillCardFrameSelected);
    bind.Field("SkillDramatic", SkillDramatic);
    bind.Field("TextSkillCount", TextSkillCount);
    bind.Field("TextSkillDrawPrice", TextSkillDrawPrice);
    bind.Field("TextSkillLockCount", TextSkillLockCount);
    bind.Field("GoButtonSkillDraw", GoButtonSkillDraw);
    bind.Field("GoButtonSkillLock", GoButtonSkillLock);
    bind.Field("GoJewelIcon", GoJewelIcon);
    bind.Field("GoBookIcon", GoBookIcon);
    bind.Action("OnSkillDrawClick", &UIStageStateSkill::OnSkillDrawClick);
    bind.Action("OnSkillPowerClick", &UIStageStateSkill::OnSkillPowerClick);
    bind.Action("OnBackButton", &UIStageStateSkill::OnBackButton);
    bind.Action("CancelEquip", &UIStageStateSkill::CancelEquip);
}

void UIStageStateSkill::OnEnter() {
    UIBaseStageState::OnEnter();
    OnRenewal();
}

// The parked skill lives in GameData and would outlast the screen, so it is dropped here. The card
// frames can stay as they are, because OnEnter resets them through OnRenewal.
void UIStageStateSkill::OnLeave() {
    UIBaseStageState::OnLeave();
    ForgetChoice();
}

// The power is updated before the text at the end reads it; a power of 1.5 is shown as 50%.
void UIStageStateSkill::OnRenewal() {
    GameData& game = DataManager::GameData();
    game.UpdateSkillPower();
    SkillSlotFrame->OnEnter();
    CancelEquip();
    RenewDrawButton();
    TextSkillCount->SetText(
        Format("{0} : {1:0}%", LocalizeManager::Localize(TableKeys::Localize_Popup160), (game.SkillPower() - 1) * 100));
}

// Changes the label alone: OnSkillDrawClick and PayForDraw still go by GetSkillDrawPrice.
void UIStageStateSkill::ShowDrawFree() {
    TextSkillDrawPrice->SetLabel(TableKeys::Localize_SkillDrawFree1);
}

// The cases are tried in the order in which payment is taken: the number of books, then the word
// for free at a price of zero or less, then the price in jewels.
void UIStageStateSkill::RenewDrawButton() {
    const GameData& game = DataManager::GameData();
    if (HasBook()) {
        TextSkillDrawPrice->SetText(Format("{0} x {1}", LocalizeManager::Localize(TableKeys::Localize_Shop31),
                                           game.GetReward(eRewardType::SkillBook)));
    } else if (game.GetSkillDrawPrice() <= 0) {
        TextSkillDrawPrice->SetLabel(TableKeys::Localize_SkillDrawFree1);
    } else {
        TextSkillDrawPrice->SetText(ToText(game.GetSkillDrawPrice()));
    }
    GoBookIcon->SetActive(HasBook());
    GoJewelIcon->SetActive(!HasBook());

    // With a limit of 30, a count of 29 still shows the draw button and 30 shows the lock. Holding
    // a book keeps the draw button whatever the count is.
    const bool canDraw = HasBook() || game.userData.skillDrawCount < game.GetSkillDrawMaxCount();
    GoButtonSkillDraw->SetActive(canDraw);
    GoButtonSkillLock->SetActive(!canDraw);
    TextSkillLockCount->SetText(ToText(game.GetSkillDrawUnlockLevel()));
}

// The data and the index are read from the positions in which UISkillSlot puts them. Messages with
// other ids are ignored.
void UIStageStateSkill::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnSkillSlotClick) {
        OnEventSkillSlotClick(message.GetSharedData<SkillSlotData>(0), message.GetInt(0));
    } else if (message.Id() == eMessage::OnSkillCardClick) {
        OnEventSkillCardClick(message.GetSharedData<SkillData>(0));
    }
}

void UIStageStateSkill::OnEventSkillCardClick(const std::shared_ptr<SkillData>& skill) {
    // The callback runs after this call has returned, so it keeps its own share of the skill.
    if (skill) ShowSkill(skill, [this, skill] { BeginEquip(skill); });
}

// Nothing happens while no slot is unlocked. With a single unlocked slot, or during the skill
// tutorial, there is no slot to choose: the skill is equipped without naming one and the card
// flies to slot 0.
void UIStageStateSkill::BeginEquip(const std::shared_ptr<SkillData>& skill) {
    GameData& game = DataManager::GameData();
    if (!SkillSlotFrame->IsUnLockSlot()) return;
    if (SkillSlotFrame->GetUnlockSlotCount() == 1 || game.IsTutorial(eTutorialState::Skill)) {
        SkillSlotFrame->OnEquipSkillCard(skill, nullptr);
        return FlyToSlot(0);
    }
    // From here the screen waits for a slot tap. The slots are pointed at and the chosen card
    // takes the place of the card list, until CancelEquip undoes all of it.
    game.CurrentSkillData = skill;
    SkillSlotFrame->OnPointEquipSlot(true);
    SkillCardFrameSelected->OnEnter(skill);
    SkillCardFrame->OnHide();
}

// A parked skill takes precedence, so a filled slot can be tapped as a target without opening its
// details. The local copy of the pointer keeps the skill alive even if equipping clears
// CurrentSkillData. With nothing parked, a tap on an empty slot does nothing.
void UIStageStateSkill::OnEventSkillSlotClick(const std::shared_ptr<SkillSlotData>& slot, int index) {
    if (!slot) return;
    if (const auto chosen = DataManager::GameData().CurrentSkillData) {
        SkillSlotFrame->OnEquipSkillCard(chosen, slot.get());
        FlyToSlot(index);
    } else if (!GameData_SkillSlotData_Extensions::IsEmpty(*slot)) {
        // The callback holds the slot rather than the skill, because the slot is what gets
        // emptied.
        ShowSkill(slot->skillData, [this, slot] { SkillSlotFrame->OnUnEquipSkillCard(*slot); });
    }
}

// The flight starts where the node of the selected card stands, for both ways of equipping.
void UIStageStateSkill::FlyToSlot(int index) {
    SkillDramatic->Dramatic(SkillSlotFrame->GetSlot(index), SkillCardFrameSelected->SkillCard->GetNode()->Position());
}

// Clears the waiting state without touching the card frames, which is enough when leaving.
void UIStageStateSkill::ForgetChoice() {
    SkillSlotFrame->OnPointEquipSlot(false);
    DataManager::GameData().CurrentSkillData = nullptr;
}

void UIStageStateSkill::CancelEquip() {
    ForgetChoice();
    SkillCardFrame->OnEnter();
    SkillCardFrameSelected->OnHide();
}

// A parked skill is put back first, even if the draw is then refused. The price check here only
// decides whether to ask; the payment is made in Draw, once the player has agreed.
void UIStageStateSkill::OnSkillDrawClick() {
    const GameData& game = DataManager::GameData();
    if (game.CurrentSkillData) CancelEquip();
    if (!HasBook() && game.userData.jewel < game.GetSkillDrawPrice()) return Shortage::SayJewelsAreShort();

    Ask(UIPopupManager::Instance()->SetPopup<UIAlertPopup>(), TableKeys::Localize_Popup67, TableKeys::Localize_Popup68,
        TableKeys::Localize_Popup69)
        ->OnOkCallback([this] { Draw(); })
        ->OnBuild();
}

// The skill is drawn before anything is paid, so a draw that yields nothing costs nothing. What
// Collect returns is kept for the gain popup, which shows it as the old skill next to the new one.
void UIStageStateSkill::Draw() {
    GameData& game = DataManager::GameData();
    const std::shared_ptr<SkillData> drawn = game.GetDrawSkillData();
    if (!drawn) return;
    PayForDraw();
    const std::shared_ptr<SkillData> before = GameData_SkillData_Extensions::Collect(drawn);

    // Comes after payment and collecting, so the price, the cards and the power already include
    // this draw.
    OnRenewal();
    game.OnEventQuest(eQuestTimingType::SkillDraw, 0, 0, 1, 1);
    // Saved before the popups open, so the stored result does not depend on the player watching
    // the effect to its end.
    DataManager::SaveData();

    // Runs when the book effect completes, long after Draw has returned, hence the captures by
    // value. The screen is renewed once more when the gain popup is confirmed.
    const auto reveal = [this, drawn, before] {
        using enum eNoticeIconType;
        NoticeIconManager::Instance()->OnRenewalNotice({SkillDraw, SkillTab, WorldMapTab});
        auto* popup = UIPopupManager::Instance()->SetPopup<UISkillGainPopup>();
        popup->SetNewSkillData(drawn)->SetOldSkillData(before)->OnOkCallback([this] { OnRenewal(); })->OnBuild();
    };
    UIPopupManager::Instance()->SetPopup<UISkillBookEffectPopup>()->OnComplete(reveal)->OnBuild();
    // The count is read after payment: a fifth jewel draw is logged as 5, while a book draw
    // repeats the former number.
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Action_SkillCount)
                             .SetParametor({{LogParameterName::SKILL_DRAW_COUNT, game.userData.skillDrawCount}}));
}

void UIStageStateSkill::OnSkillPowerClick() {
    UIPopupManager::Instance()->AddPopup<UISkillPowerPopup>()->OnBuild();
}

void UIStageStateSkill::OnBackButton() {
    UIManager::Instance()->State->OnLeaveSkill();
}
