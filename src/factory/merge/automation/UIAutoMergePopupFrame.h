// One automaton's card in the upgrade popup: its level, its period now and next, and the price.
#pragma once

#include "core/Method.h"
#include "engine/scene/Component.h"

class Image;
class Skeleton;
class Text;
struct Automaton;

// "9.1s > 8.3s", the new period in green.
std::string GetPeriodChangeText(float seconds, float nextSeconds);

class UIAutoMergePopupFrame final : public Component {
public:
    void Initialize();
    void Show(const Automaton& automaton);
    // `callback` runs at the height of the effect, when the card should change.
    void OnUpgradeEffect(Method::FunctionVoid callback);

private:
    void Bind(Binder& bind) override;

    Routine CorUpgradeEffect(Method::FunctionVoid callback);

    Ref<Skeleton> SkeletonView;
    Ref<Text> TextName, TextDesc, TextAbility, TextLevel, TextPrice;
    Ref<Image> ImageIcon;
    Ref<Node> GoEffectFrame, GoUpgradeButton, GoMaxButton;
};
