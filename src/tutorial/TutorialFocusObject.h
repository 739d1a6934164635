// Marks a screen object as something a tutorial page may point its focus hole at, under a key the tutorial table
// names. XML: key, and focusType (the eFocusType flags as a number; a button by default).
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

// What the focus hole does with its target: lay itself out over it, replay its button's click (only while the button
// takes taps, or also when it does not), or replay its event trigger's callbacks.
enum class eFocusType { Object = 1, Button = 2, Camera = 4, EvnetTrigger = 8 };

class TutorialFocusObject final : public Component {
public:
    /// For a marker on something built once per line or slot: its key becomes the XML key followed by the number,
    /// and none takes it off the registry, as for a pooled object put away.
    void SetNumber(std::optional<int> number);
    /// The same for every marker in a subtree.
    static void SetNumberAll(const Node& root, std::optional<int> number);

    std::string Key;
    eFocusType FocusType = eFocusType::Button;

protected:
    void Bind(Binder& bind) override;
    // Registers as soon as the object exists, so that a page can find a target on a screen not yet shown.
    void Awake() override;
    void OnDestroy() override;

private:
    std::string baseKey;
};
