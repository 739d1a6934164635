/*
 * Turns queued pointer positions into calls on handler components, one press at a time. Down picks
 * two receivers that may differ: pressed hears the press and click, dragged hears the drag.
 * Movement by itself only stores the position; ContinueDrag compares it with where the press began
 * and starts or feeds the drag. Up and Cancel both end the press, but only Up can drop or click.
 */
#include "engine/input/PointerRouter.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Canvas.h"

namespace {
// A press becomes a drag after moving this share of the screen's height.
constexpr float kDragThreshold = 0.012f;

template <class Handler>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

// Whoever began a press is told of its end, even if it has been hidden since.
template <class Handler, class... Parameters, class... Args>
void Send(Node* node, void (Handler::*method)(Parameters...), const Args&... args) {
    // The list is read afresh each round, since a handler may change the node's components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsEnabled()) {
            (handler->*method)(args...);
        }
    }
}
}  // namespace

void PointerRouter::Down(Vec2 screen) {
    Cancel();
    position = pressPosition = reportedPosition = screen;
    isHeld = true;
    Node* target = TopTarget();
    selected = pressed = NearestWith<IPressHandler>(target);
    dragged = DragTaker(target);
    Send(pressed, &IPressHandler::OnPointerDown, Event());
}

void PointerRouter::Up(Vec2 screen) {
    position = screen;
    if (!isHeld) return;
    // Movement and release can arrive in the same frame, so the drag is brought up to date before
    // choosing between click and drop.
    ContinueDrag();
    const Ref<Node> clicked = isDragging ? nullptr : pressed.Get();
    if (isDragging && dragged) {
        Send(NearestWith<IDropHandler>(TopTarget(dragged)), &IDropHandler::OnDrop, Event(), dragged.Get());
    }
    // Decided before the up, whose handlers may change what lies there.
    const bool isClick = clicked && NearestWith<IPressHandler>(TopTarget()) == clicked;
    // Clears pressed and sends the up, which is why the node to click was kept in its own
    // reference.
    Cancel();
    if (isClick) Send(clicked, &IPressHandler::OnPointerClick, Event());
}

void PointerRouter::Wheel(float notches) {
    Send(DragTaker(TopTarget()), &IDragHandler::OnWheel, notches);
}

void PointerRouter::ContinueDrag() {
    if (!isHeld || !dragged) return;
    if (!isDragging) {
        // On a screen 1000 pixels high, a drag starts about 12 pixels from the press.
        if (Distance(position, pressPosition) < kDragThreshold * Screen::Size().y) return;
        isDragging = true;
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, Event());
        Send(dragged, &IDragHandler::OnBeginDrag, Event());
    }
    Send(dragged, &IDragHandler::OnDrag, Event());
    // Moves on only after OnDrag, so OnBeginDrag and the first OnDrag both carry the whole
    // movement since the press.
    reportedPosition = position;
}

void PointerRouter::Cancel() {
    isHeld = false;
    // The members are emptied before the handlers run, so a Cancel from inside one does not send
    // the same end twice.
    Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, Event());
    const Ref<Node> released = std::exchange(dragged, nullptr);
    if (std::exchange(isDragging, false)) Send(released, &IDragHandler::OnEndDrag, Event());
}

PointerEvent PointerRouter::Event() const {
    return {Screen::ScreenToWorld(position), position,
            (position - reportedPosition) / Screen::Size() * Screen::View().Size()};
}

Node* PointerRouter::TopTarget(const Node* ignored) const {
    for (Node* target : Input::HitTest(Screen::ScreenToWorld(position))) {
        if (!ignored || !target->IsInside(ignored)) return target;
    }
    return nullptr;
}

Node* PointerRouter::DragTaker(Node* target) const {
    if (Node* taker = NearestWith<IDragHandler>(target)) return taker;
    // With no target at all the background may still take the drag; a target inside a canvas keeps
    // it out.
    const bool isCovered = target && target->GetComponentInParent<Canvas>();
    return background && !isCovered ? background->GetNode() : nullptr;
}
