/*
 * Fills one pooled card from a pass level: both reward frames get the same row, then the card sets
 * its own label, background and animation from the player's pass level.
 */
#include "shop/pass/UIHeroPassCard.h"

#include "data/DataManager.h"
#include "data/state/pass/PassData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/pass/UIHeroPassRewardFrame.h"

REGISTER_COMPONENT(UIHeroPassCard);

namespace {
constexpr std::string_view kBackAhead = "ui_428";
constexpr std::string_view kBackReached = "ui_456";
}  // namespace

void UIHeroPassCard::Bind(Binder& bind) {
    bind.Field("PassFrame", PassFrame);
    bind.Field("FreeFrame", FreeFrame);
    bind.Field("GoCrown", GoCrown);
    bind.Field("LvTxt", LvTxt);
    bind.Field("BgImg", BgImg);
    bind.Field("Animation", Animation);
}

void UIHeroPassCard::OnEnter(const std::shared_ptr<PassData>& row) {
    PassFrame->OnEnter(row);
    FreeFrame->OnEnter(row);
    level = row->level;
    // Level 0 shows the crown in place of a number; both nodes are set each time, since a reused
    // card may have shown the other.
    GoCrown->SetActive(level == 0);
    LvTxt->SetActive(level != 0);
    LvTxt->SetText(std::to_string(level));
    const int passLevel = GameData_User_Extensions::GetPassLevel(DataManager::UserData());
    // At pass level 5, cards 0 to 5 get the reached picture, and card 5 alone plays Move.
    BgImg->SetSprite(passLevel < level ? kBackAhead : kBackReached);
    Animation->Play(passLevel == level ? "Move" : "Idle");
}
