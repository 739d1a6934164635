#include "engine/scene/Binder.h"

/// Lets its node outlive the scene. Only XML names it.
class ObjectDontDestroy final : public Component {
protected:
    void Awake() override { GetNode()->KeepAcrossScenes(); }
};

REGISTER_COMPONENT(ObjectDontDestroy);
