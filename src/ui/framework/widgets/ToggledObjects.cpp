/*
 * Shows one list of nodes and hides the other, and passes its index on through onSelect when the
 * Select action fires.
 */
#include "ui/framework/widgets/ToggledObjects.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ToggledObjects);

namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
    for (Node* node : nodes) {
        if (node) node->SetActive(isActive);
    }
}

}  // namespace

void ToggledObjects::SetSwitch(bool on) {
    // Kept so that Toggle can flip it; selecting does not change it.
    value = on;
    SetAllActive(activate, on);
    SetAllActive(deactivate, !on);
}

void ToggledObjects::Bind(Binder& bind) {
    bind.Optional("activate", activate);
    bind.Optional("deactivate", deactivate);
    bind.Value("index", Index);
    bind.Event("select", onSelect);
    bind.Action("Select", [this](const Argument&) { onSelect(Index); });
}
