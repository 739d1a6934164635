// Keeps one goal in view after the introduction: the banner, the scroll hint and the state of the goal showing. The
// chain's place is the save's currentGuideNumber, -1 once the last goal is met.
#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "tutorial/guide/BaseGuideState.h"
#include "tutorial/guide/eGuideType.h"

class EventMessage;
class UIGuide;
class UIGuideScroll;

class UIGuideManager final : public MonoSingletonWithCreateDontDestory<UIGuideManager> {
public:
    static constexpr int kChainOver = -1;

    // Shows the goal of that number; nothing once the chain is over or when the table has no such goal.
    void OnGuide(int number);
    static std::unique_ptr<BaseGuideState> CreateGuideState(eGuideType type);
    void OnEvent(EventMessage& message);
    // After the banner has left: the goal that the completed one noted as next.
    void OnNextGuide();
    // The goal stops showing. It is kept until the next one ends, since it may still be at work in the call that met
    // it.
    void CompleteGuide() { retiredState = std::move(GuideState); }
    bool IsShow() const { return GuideState != nullptr; }
    // Drops the goal showing, unpaid, and shows the saved one; after a cloud load.
    void ReflashGuide();
    // Whether a message concerns the banner: every message while a goal shows, and a language change always, since
    // a met goal's text stays on the banner through its stamp and slide-out.
    bool IsListening(const EventMessage& message) const;

    Ref<UIGuide> Guide;
    Ref<UIGuideScroll> GuideScroll;
    // Holds the banner and the hint, which belong to the world screen alone.
    Ref<Node> InView;
    // Holds the banner where it stands over the battlefield at rest.
    Ref<Node> Dock;
    std::unique_ptr<BaseGuideState> GuideState;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    // Over the other screens the banner would hide what they show. Hidden there, it goes on sliding and stamping,
    // and the player finds it as it stands on coming back.
    void Update() override;
    // The banner stands over the battlefield and scrolls away with it, as the quest button above it does, so that it
    // never covers the factory lines' buttons that the scroll brings up to its place.
    void LateUpdate() override;

private:
    // Puts the text of the goal on the banner, showing or met and leaving, into the language now chosen.
    void Relabel();

    std::unique_ptr<BaseGuideState> retiredState;
    Vec2 dockAtRest{0};
};
