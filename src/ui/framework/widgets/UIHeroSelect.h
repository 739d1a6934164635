// Steps through the factory lines, up to the last that was ever levelled, showing each one's hero as it is equipped.
#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/Component.h"

class Skeleton;
class Text;
class UICharacterItemAttacher;
enum class eClassType;
struct FactoryLineData;

// XML: descendants Hero (a Skeleton with its item attacher) and TextHeroName; the actions PreviousHero and NextHero.
class UIHeroSelect final : public Component {
public:
    void OnEnter();
    void OnRenewal();
    void PreviousHero();
    void NextHero();
    eClassType GetClassType() const;
    // Picks a line before OnEnter, which keeps it within the lines levelled so far.
    void SetIndex(int index) { indexFactory = std::max(index, 0); }

    std::shared_ptr<FactoryLineData> currentFactoryLineData;

private:
    void Bind(Binder& bind) override;

    Ref<UICharacterItemAttacher> itemAttacher;
    Ref<Skeleton> skeleton;
    Ref<Text> TextHeroName;
    int indexFactory = 0;
    int lastPurchaseFactoryIndex = 0;
};
