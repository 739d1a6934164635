// The lower half of the management popup: three tabs, for the line's costumes, helmets and weapons.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class EventMessage;
class ToggledObjects;
class UINoticeIcon;
struct FactoryLineData;

// What one tab shows.
class UIFactoryLinePopupItemBaseState : public Component {
public:
    virtual void OnEnter(std::shared_ptr<::FactoryLineData> line);
    virtual void OnEvent(EventMessage& message) = 0;

protected:
    std::shared_ptr<::FactoryLineData> FactoryLineData;
};

class UIFactoryLinePopupItem final : public Component {
public:
    enum class eItemTab { Skin = 0, Helmet = 1, Weapon = 2 };

    // The tab chosen last stays chosen.
    void OnEnter(std::shared_ptr<::FactoryLineData> line);
    void OnEvent(EventMessage& message);
    void SelectTab(eItemTab tab);

private:
    void Bind(Binder& bind) override;
    void RenewMarks();

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    eItemTab CurrentTab = eItemTab::Skin;
    // Each in the order of the tabs.
    std::vector<Ref<ToggledObjects>> ToggleList;
    std::vector<Ref<UIFactoryLinePopupItemBaseState>> StateList;
    std::vector<Ref<UINoticeIcon>> NoticeIconList;
};
