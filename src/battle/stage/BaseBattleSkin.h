// A battlefield's backdrop: one of several prepared looks, each with its scenery, floors and sky.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BaseBattleSkin : public Component {
public:
    // Nothing changes when that look is shown already.
    virtual void OnEnter(int index);
    int CurrentIndex() const { return curIndex; }

protected:
    void Bind(Binder& bind) override;
    void OnRenewalSkin(int index);
    // Dresses the floors from the resource row of that key.
    virtual void OnRenewalSkin(std::string_view resourceKey) = 0;
    virtual void OnSkyEffect(int index) = 0;
    // Hides all the scenery for an index that is no look's.
    void ShowScenery(int index);
    // Fades the old sky out over the new one, which then stands alone in front. A fade still under way is cut short:
    // it would end by hiding a sky that may be the new one.
    static void CrossFadeSky(Node* oldSky, Node* newSky, const std::vector<Node*>& skies);

    std::vector<Ref<Node>> GoSkins;
    int curIndex = 0;
};
