// The hero pass of the season: its countdown, the level that trophies have reached and the progress to the next, a
// card per level with its free and paid rewards, "get all", and the way to the pass offer.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class ScrollView;
class Text;
class UIHeroPassCard;

// XML: passCardRoot, GetAllBtn, PassbuyBtn, PassCellBtn, GoPassbuy, TitleTxt, FillImg, FiiTxt, LvTxt, TimeTxt,
// ScrollRect, GoNextFrame; cardStep, the height of a card and the space below it.
class UIHeroPassPopup final : public UIBasePopup {
public:
    static constexpr std::string_view TIMER_KEY = "PvPSeasonTimer";

    // Opens it alone, as the colosseum's lobby does; `onClose` follows any close.
    static UIHeroPassPopup* Open(PopupAction onClose);

    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void StartSeasonTimer();
    void ReflashCard();
    void CreateCard();
    void ScrollToPassLevel();
    void OnPurchaseClick();
    void OnGetAllRewardClick();
    void AfterClaimAll(bool isBoxDue);

    Ref<Node> passCardRoot, GoPassbuy, GoNextFrame;
    std::vector<Ref<UIHeroPassCard>> cardList;
    Ref<Button> GetAllBtn, PassbuyBtn, PassCellBtn;
    Ref<Image> FillImg;
    Ref<Text> TitleTxt, FiiTxt, LvTxt, TimeTxt;
    Ref<ScrollView> ScrollRect;
    float cardStep = 0;
};
