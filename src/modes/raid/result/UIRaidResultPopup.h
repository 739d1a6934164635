// The end of a raid run: the win or the loss, the gains line by line, the tickets left, and the way on. Its buttons
// only call back the raid, which spends the ticket and restarts; each callback is taken out before it acts.
#pragma once

#include <functional>

#include "bignum/Infinite.h"
#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class Text;
class UIItemIconNText;
class UIItemIconNTextMulti;
class UIRaidTicket;
enum class eCoinType;

class UIRaidResultPopup final : public UIBasePopup {
public:
    using Callback = std::function<void(UIRaidResultPopup*)>;

    UIRaidResultPopup* SetGold(const Infinite& count);
    UIRaidResultPopup* SetRaidJewel(int count);
    // Shown with the day's dice bonus added, and its parts in small print.
    UIRaidResultPopup* SetRaidGoods(eCoinType coinType, int count);
    UIRaidResultPopup* SetBonusGoods(eCoinType coinType, int count);
    UIRaidResultPopup* SetBonusJewel(int count);
    UIRaidResultPopup* OnNextCallback(Callback callback);
    UIRaidResultPopup* OnRetryCallback(Callback callback);
    UIRaidResultPopup* OnExitCallback(Callback callback);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;
    // Tickets bought over the result show at once.
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void OnNextClick() { Invoke(onNextCallback); }
    void OnRetryClick() { Invoke(onRetryCallback); }
    void OnExitClick() { Invoke(onExitCallback); }
    void Invoke(const Callback& callback);
    Routine CorAnimSuccess();
    Routine CorAnimFail();
    Routine RevealLines();

    Ref<Skeleton> SkeletonView;
    Ref<Text> TextLevelSuccess, TextLevelFail, TextButtonNextLevel, DiceNumber;
    Ref<Node> RectLayout, MainFrame;
    Ref<UIItemIconNText> UIINGold, UIINRaidJewel, UIINRaidStageGoods;
    Ref<UIItemIconNTextMulti> UIINFirstClear;
    Ref<Node> SceneObjectResultSuccessFrame, SceneObjectResultFailFrame;
    Ref<Node> SceneObjectButtonFrame, SceneObjectTicket, SceneObjectDescription;
    Ref<UIRaidTicket> RaidTicket;
    Ref<Node> SceneObjectRetryButton, SceneObjectButtonNextLevel;
    Callback onNextCallback, onRetryCallback, onExitCallback;
};
