#include "shop/UIStageStateShop.h"

#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollArea.h"
#include "ui/screens/main/IFrameUI.h"

REGISTER_COMPONENT(UIStageStateShop);

namespace {
constexpr std::array<std::string_view, 6> kFrameNames{"PackageFrame", "DailyFrame", "ItemBoxFrame",
                                                      "GearFrame",    "JewelFrame", "TimeTicketFrame"};
}  // namespace

void UIStageStateShop::Bind(Binder& bind) {
    UIBaseStageState::Bind(bind);
    for (std::size_t i = 0; i < frameUIs.size(); ++i) bind.Optional(kFrameNames[i], frameUIs[i]);
    bind.Field("ScrollRect", scrollRect);
    bind.Field("Content", layoutRectTransform);
    bind.Value("spacing", spacing);
    bind.Value("margin", margin);
}

template <class Action>
void UIStageStateShop::ForEachFrame(Action action) const {
    for (IFrameUI* frame : frameUIs) {
        if (frame) action(*frame);
    }
}

void UIStageStateShop::OnStart() {
    ForEachFrame([](IFrameUI& frame) { frame.OnStart(); });
    scrollRect->onScroll.Clear();
    scrollRect->onScroll.Add([this] { OnScroll(); });
    // Every frame builds its cards and timers once, at the end of the second frame of the game.
    Routines::Run(EnterAfterTwoFrames(), {.owner = this, .segment = Segment::EndOfFrame});
}

Routine UIStageStateShop::EnterAfterTwoFrames() {
    co_await Frames(2);
    EnterOnce();
}

void UIStageStateShop::EnterOnce() {
    OnEnter();
    if (DataManager::GameData().CurrentGameState == eGameState::Shop) return;
    // Left as the shop tab is left, so that no countdown of this hidden entry goes on holding its key: the world
    // screen's notices share their timers with the package cards.
    OnLeave();
    EventManager::Instance()->OnEvent(eMessage::RenewalPackageNotice);
}

void UIStageStateShop::OnEnter() {
    ForEachFrame([](IFrameUI& frame) {
        frame.OnActive();
        if (frame.IsActive()) frame.OnEnter();
    });
    scrollRect->SetNormalizedPosition(1);
    SetLayoutTransform();
    // The first visit's free box is at the top, and its tutorial points there wherever the visit was meant to go.
    const GameData& game = DataManager::GameData();
    SetScrollPosition(game.IsTutorialComplete(eTutorialState::ItemDraw) ? game.ShopLayer : kTopFrame);
    UIBaseStageState::OnEnter();
    OnRenewal();
}

void UIStageStateShop::OnRenewal() {
    ForEachFrame([](IFrameUI& frame) {
        frame.OnActive();
        if (frame.IsActive()) frame.OnRenewal();
    });
    SetLayoutTransform();
}

void UIStageStateShop::OnLeave() {
    UIBaseStageState::OnLeave();
    ForEachFrame([](IFrameUI& frame) { frame.OnLeave(); });
}

void UIStageStateShop::OnEvent(EventMessage& message) {
    const eMessage id = message.Id();
    // The item-draw tutorial renews the boxes before it lets the shop hear anything else.
    if (id == eMessage::OnRenewalShopItemBox) ForEachFrame([&message](IFrameUI& frame) { frame.OnEvent(message); });
    if (!DataManager::GameData().IsTutorialComplete(eTutorialState::ItemDraw)) return;
    ForEachFrame([&message](IFrameUI& frame) { frame.OnEvent(message); });
    switch (id) {
        case eMessage::OnShopState: return SetScrollPosition(kTopFrame);
        case eMessage::OnJewelTabClick:
        case eMessage::OnRenewalJewel: return SetScrollPosition(kJewelFrame);
        case eMessage::OnRenewalTimeTicket: return SetScrollPosition(kTimeTicketFrame);
        case eMessage::OnGearShop: return SetScrollPosition(kGearFrame);
        case eMessage::OnRenewalShop: return OnRenewal();
        default: return;
    }
}

void UIStageStateShop::SetLayoutTransform() {
    float height = 0;
    ForEachFrame([this, &height](IFrameUI& frame) {
        Node& node = *frame.GetNode();
        node.SetAnchoredPosition({node.AnchoredPosition().x, -height});
        const float frameHeight = frame.GetRectHeight();
        if (frameHeight > 0) height += frameHeight + static_cast<float>(spacing);
    });
    layoutRectTransform->SetSize({layoutRectTransform->Size().x, height + static_cast<float>(margin)});
    OnScroll();
}

void UIStageStateShop::SetScrollPosition(int indexFrame) {
    const bool isFrame = indexFrame >= 0 && indexFrame < kFrameCount && frameUIs[indexFrame];
    scrollRect->SetOffset(isFrame ? std::abs(frameUIs[indexFrame]->GetNode()->AnchoredPosition().y) : 0);
    OnScroll();
}

void UIStageStateShop::OnScroll() {
    // In the list's own space, whose top is 0 and which runs downward: the window shows from -Y to -Y - its height.
    const float Y = scrollRect->Offset();
    ScreenHeight = Canvas::kHeight;
    const float upper = static_cast<float>(margin) - Y;
    const float lower = upper - ScreenHeight - static_cast<float>(margin);
    ForEachFrame([upper, lower](IFrameUI& frame) {
        Node& node = *frame.GetNode();
        const float top = node.AnchoredPosition().y;
        const float bottom = top - node.Size().y;
        const bool isOutside = (top > upper && bottom > upper) || (top < lower && bottom < lower);
        node.SetDrawn(!isOutside);
    });
}
