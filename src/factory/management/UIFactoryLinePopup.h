// The management popup of a line: its hero and figures above, its costumes and items below.
#pragma once

#include <memory>

#include "core/bus/eGameState.h"
#include "ui/framework/popups/UIBasePopup.h"

class UIFactoryLinePopupCharacter;
class UIFactoryLinePopupItem;
struct FactoryLineData;

class UIFactoryLinePopup final : public UIBasePopup {
public:
    // Whose rules of level and power apply: the world's, or a mode's.
    UIFactoryLinePopup* SetState(eGameState state);
    UIFactoryLinePopup* SetFactoryLineData(std::shared_ptr<::FactoryLineData> line);

    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

    Ref<UIFactoryLinePopupCharacter> CharacterFrame;

private:
    void Bind(Binder& bind) override;
    void OnLeftInfoClick();
    void OnRightInfoClick();

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    Ref<UIFactoryLinePopupItem> ItemFrame;
    eGameState StateType = eGameState::World;
};
