// The fight page: the camera closes in on the first hero and follows it, at one and a half times the speed, into a
// fight it is made too weak to win; its fall ends the page and gives the camera back.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/tweens/Tween.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class BaseUnit;
class Node;
class UnitCharacter;

class TutorialStatePageIntro_04 final : public BaseTutorialStatePage {
public:
    void OnPlay() override { Run(CorFollowHero()); }
    // The fight alone ends this page.
    void OnEvent(EventMessage& /*message*/) override {}
    void OnLeave() override { Restore(); }

private:
    void OnStop() override;
    Routine CorFollowHero();
    void OnHeroDead(BaseUnit* unit);
    // The view as it was before the page, zoomed back out.
    void GiveCameraBack();
    // Speed, tab bar and gold counter as they were; also when the page is stopped before the fight ends.
    static void Restore();

    Ref<UnitCharacter> hero;
    Ref<Node> cameraTarget;
    // Where the view stood: the world's camera follows nothing of its own, the pan places it.
    Vec2 cameraPosition{};
    Tween zoomIn;
    // From the zoom in till the view is given back.
    bool hasCamera = false;
};
