// One relic up close: its pieces against the next level's price, what the level does now and next, and the way to
// raise it with pieces and runes. The arrows step through the relics the player owns.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
struct RelicData;

class UIRelicInfoPopup final : public UIBasePopup {
public:
    UIRelicInfoPopup* SetData(std::shared_ptr<RelicData> relic) {
        relicData = std::move(relic);
        return this;
    }

    void OnRenewal() override;

protected:
    void Bind(Binder& bind) override;

private:
    void OnLevelUpClick();
    // The button that stands in for the level-up at the top: it only shows that there is nothing more to buy.
    void OnMaxClick() {}
    void OnLeftClick();
    void OnRightClick();

    std::shared_ptr<RelicData> relicData;
    Ref<Text> TextName, TextLevel, TextAmount, TextOptionName, TextOptionBefore, TextOptionAfter, TextLevelUpRuneCost;
    Ref<Image> ImageIcon, ImageAmount;
    Ref<Node> GoLevelUpArrow, GoArrow, GoLevelUpButton, GoMaxUpButton;
    // Shown while there is another owned relic to step to.
    Ref<Node> ButtonLeft, ButtonRight;
};
