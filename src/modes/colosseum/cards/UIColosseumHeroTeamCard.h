// A hero card of the player's team in the ready countdown, which the player drags onto another to swap the two
// heroes' places in the fighting order.
// XML: as UIColosseumHeroCard, and DragParent (the node a dragged card is lifted into, so that it draws above all).
#pragma once

#include "engine/input/PointerHandlers.h"
#include "modes/colosseum/cards/UIColosseumHeroCard.h"

class UIColosseumHeroTeamCard final : public UIColosseumHeroCard, public IDragHandler, public IDropHandler {
public:
    // A dragged card goes home.
    void OnLeave() override;

    void OnDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event, Node* dragged) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void ReturnHome();

    Vec2 OriginPos{};
    Ref<Node> Parent;
    Ref<Node> DragParent;
};
