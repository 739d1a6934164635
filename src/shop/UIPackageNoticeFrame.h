// The world screen's reminders of running offers. TODO(shop): there are no offers yet.
#pragma once

#include "engine/scene/Component.h"

class UIPackageNoticeFrame final : public Component {
public:
    void OnRenewal() {}
    void OnLeave() {}
};
