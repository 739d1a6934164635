// The root of what stays on screen in every game state: the two bars, the flying icons and the overlays.
#pragma once

#include "core/MonoSingleton.h"

class EventMessage;
class UIFade;
class UILoading;
class UIMenu;
class UIStageStateWorldBooster;
class UIState;

class UIManager final : public MonoSingletonDontDestory<UIManager> {
public:
    void OnStart();
    // Call after any change of jewels, medals, level or experience.
    void OnRenewalGoods();
    void OnEvent(EventMessage& message);

    UIFade* ShowFade(float inDuration, float outDuration, float waitDuration, float r, float g, float b);
    void SetMenuSubState();
    void SetMenuMainState();
    int GetSortingOrder() const { return GetNode()->SortingOrder(); }
    // Both act on the tab bar.
    void SetSortingOrder(int order);
    void SetToggleActive(bool isActive);

    Ref<UIMenu> Menu;
    Ref<UIState> State;
    // The parent of the flying icons.
    Ref<Node> ParticleCanvas;
    Ref<UIFade> Fade;
    Ref<UILoading> Loading;

private:
    void Bind(Binder& bind) override;
    // The booster's icon stands in the world screen's band, so that it shows with the world and nowhere else, but it is
    // told here of the booster's starts and ends on every screen. None in a scene without the world.
    static UIStageStateWorldBooster* Booster();
    void OpenShop(int section);
};
