/*
 * Fills the deal cards from the day's offers, keeps the countdown running and fits the frame's
 * height to its grid. The renewal also serves as the countdown's callback, so at midnight it draws
 * the new offers and starts the next countdown itself. Leaving stops the timer, and entering again
 * restarts it.
 */
#include "shop/daily/UIStageShopDailyFrame.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "shop/daily/DayCountdown.h"
#include "shop/daily/UIStageShopDailyCard.h"

REGISTER_COMPONENT(UIStageShopDailyFrame);

namespace {
// Must differ from the gear frame's key, as both countdowns are held by the same TimerManager.
constexpr std::string_view kTimerKey = "ShopDailyTimerKey";
}

void UIStageShopDailyFrame::Bind(Binder& bind) {
    bind.Field("DynamicGrid", DynamicGrid);
    bind.Field("DailyItemCards", DailyItemCards);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Value("edges", edges);
}

void UIStageShopDailyFrame::OnStart() {
    if (defaultHeight <= 0) defaultHeight = GetNode()->Size().y;
    ResizeFrame();
}

void UIStageShopDailyFrame::OnRenewal() {
    const auto& offers = ShopDailyDataExtensions::ReflashDataList(DataManager::GameData().ShopDailyDataList());
    for (std::size_t i = 0; i < DailyItemCards.size(); ++i) {
        // Cards without an offer are hidden and never entered, so they keep no claim on this day's
        // list.
        DailyItemCards[i]->SetActive(i < offers.size());
        if (i < offers.size()) DailyItemCards[i]->OnEnter(offers[i]);
    }
    DayCountdown::Start(kTimerKey, TableKeys::Localize_Shop45, TextCoolTime, [self = Ref(this)] {
        if (self) self->OnRenewal();
    });
    ResizeFrame();
}

void UIStageShopDailyFrame::ResizeFrame() {
    // The grid is rebuilt first because its new height is read next: a grid of 500 with edges of
    // 120 makes a frame of 620.
    DynamicGrid->Rebuild();
    GetNode()->SetSize({GetNode()->Size().x, DynamicGrid->GetNode()->Size().y + edges});
}

void UIStageShopDailyFrame::OnLeave() {
    TimerManager::Instance()->StopTimer(kTimerKey);
}

bool UIStageShopDailyFrame::IsActive() const {
    const GameData& game = DataManager::GameData();
    const int unlockLevel = SaturateCast<int>(DataManager::GetDefineValue(TableKeys::Define_DAILYDEALS_UNLOCK_LEVEL));
    return game.IsTutorialComplete(eTutorialState::ItemDraw) && game.userData.level >= unlockLevel;
}

float UIStageShopDailyFrame::GetRectHeight() const {
    // A locked frame reports no height, so it takes up no room, though its node keeps its size.
    return IsActive() ? GetNode()->Size().y : 0;
}
