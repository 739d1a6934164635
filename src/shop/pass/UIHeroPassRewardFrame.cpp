/*
 * Draws one track's reward on a pass card and handles the click that claims it. OnEnter keeps the
 * level's row, chooses between a plain reward and a gear by the size of its number, and ends in
 * OnRenewal, which redraws just the lock, check and claim marks. A click leads to the pass offer,
 * to the box, or to HeroPassClaims::Claim and the reveal. The row is shared with the pass list, so
 * a flag set by a claim is seen here at the next OnRenewal.
 */
#include "shop/pass/UIHeroPassRewardFrame.h"

#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/pass/PassData.h"
#include "data/state/reward/RewardData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "shop/pass/HeroPassBox.h"
#include "shop/pass/HeroPassClaims.h"
#include "shop/pass/UIHeroPassPurchasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"

REGISTER_COMPONENT(UIHeroPassRewardFrame);

namespace {
// From here on a reward number is the key of a gear's row.
constexpr int kFirstGearRow = 100000;
constexpr int kFirstItemBox = 100;
constexpr int kSecondsPerMinute = 60;
// The paid track shows its jewels and raid tickets in richer pictures.
constexpr std::string_view kPaidJewelIcon = "ui_171";
constexpr std::string_view kPaidRaidTicketIcon = "ui_363";
}  // namespace

void UIHeroPassRewardFrame::Bind(Binder& bind) {
    // The track is bound as a number and cast back to the enum, starting from the paid track.
    int track = static_cast<int>(PASS_TYPE::HERO_PASS);
    bind.Value("type", track);
    type = static_cast<PASS_TYPE>(track);
    bind.Field("GoLock", GoLock);
    bind.Field("GoCheck", GoCheck);
    bind.Field("GoGet", GoGet);
    bind.Field("GoStar", GoStar);
    bind.Field("RewardIcon", RewardIcon);
    bind.Field("RewardTxt", RewardTxt);
    bind.Field("GearTxt", GearTxt);
    bind.Field("GoDefaultIcon", GoDefaultIcon);
    bind.Field("GoRaidTicketIcon", GoRaidTicketIcon);
    bind.Action("OnGetClick", &UIHeroPassRewardFrame::OnGetClick);
}

void UIHeroPassRewardFrame::OnEnter(std::shared_ptr<::PassData> row) {
    PassData = std::move(row);
    const int rewardType = PassData->GetRewardType(type);
    const int count = PassData->GetRewardCount(type);
    const bool isPaid = type == PASS_TYPE::HERO_PASS;
    // Cleared first because ShowGear never touches the star, and a reused frame could still show
    // it from its last reward.
    GoStar->SetActive(false);
    GoRaidTicketIcon->SetActive(isPaid && rewardType == static_cast<int>(eRewardType::RaidTicket));
    // Exactly one of the two icon nodes is on, as this one takes the opposite of the line above.
    GoDefaultIcon->SetActive(!GoRaidTicketIcon->ActiveSelf());
    if (rewardType < kFirstGearRow) {
        ShowReward(rewardType, count);
    } else {
        ShowGear(rewardType);
    }
    OnRenewal();
}

void UIHeroPassRewardFrame::ShowReward(int rewardType, int count) {
    const auto reward = eRewardType{rewardType};
    // Strictly above 100, so 104 gets a star while 100 and the plain types below it get none.
    GoStar->SetActive(rewardType > kFirstItemBox);
    const bool isPaid = type == PASS_TYPE::HERO_PASS;
    if (isPaid && reward == eRewardType::Jewel) {
        RewardIcon->SetSprite(kPaidJewelIcon);
    } else if (isPaid && reward == eRewardType::RaidTicket) {
        RewardIcon->SetSprite(kPaidRaidTicketIcon);
    } else {
        RewardIcon->SetSprite(ResourceManager::GetSprite(reward));
    }
    GearTxt->SetActive(reward == eRewardType::MysteryGear);
    GearTxt->SetText("?");
    RewardTxt->SetText(Format("x{0}", count));
}

void UIHeroPassRewardFrame::ShowGear(int gearKey) {
    // A key without a table row still draws: the rate reads x0, the icon name is empty and the
    // time is 0.
    const auto* gear = DataManager::GetTableGearData(std::to_string(gearKey));
    GearTxt->SetActive(true);
    GearTxt->SetText(Format("x{0}", gear ? gear->gearRate : 0));
    RewardIcon->SetSprite(gear ? gear->IconName : "");
    // The table value is turned into seconds first: a gearMinite of 90 is passed on as 5400.
    RewardTxt->SetText(Util::GetTimeTopText(gear ? gear->gearMinite * kSecondsPerMinute : 0));
}

void UIHeroPassRewardFrame::OnRenewal() {
    const UserData& user = DataManager::UserData();
    GoCheck->SetActive(PassData->GetRewardGet(type));
    const bool isLocked = type == PASS_TYPE::HERO_PASS && !user.HeroPass;
    GoLock->SetActive(isLocked);
    // The check and the claim mark exclude each other, since IsClaimable needs an untaken reward.
    // A level not yet reached shows neither.
    GoGet->SetActive(!isLocked && HeroPassClaims::IsClaimable(user, *PassData, type));
}

void UIHeroPassRewardFrame::OnGetClick() {
    GameData& game = DataManager::GameData();
    // Asked before IsClaimable, which is false for the paid track without the pass and would end
    // the click before the offer could open. The offer therefore appears for levels not yet
    // reached as well.
    if (type == PASS_TYPE::HERO_PASS && !game.userData.HeroPass) return UIHeroPassPurchasePopup::Offer();
    // Checked again at the click, because "get all" may have taken the reward since the frame was
    // drawn.
    if (!HeroPassClaims::IsClaimable(game.userData, *PassData, type)) return;
    // Boxes must branch off here, as Claim returns nothing for them and leaves them untaken.
    if (HeroPassClaims::IsItemBox(PassData->GetRewardType(type))) return OpenBox();

    auto rewards = HeroPassClaims::Claim(game, *PassData, type);
    if (!rewards.empty())
        UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData(std::move(rewards))->OnBuild();
    OnRenewal();
}

void UIHeroPassRewardFrame::OpenBox() {
    // Both callbacks hold the row itself, which keeps the level alive while the box is open. The
    // frame may meanwhile have been given another level, so it redraws only if it still shows this
    // row.
    HeroPassBox::Open(
        PassData->GetRewardType(type), [row = PassData] { return row; }, type,
        [self = Ref(this), row = PassData] {
            if (self && self->PassData == row) self->OnRenewal();
        });
}
