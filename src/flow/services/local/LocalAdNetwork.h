// An ad network without adverts: its "video" is a short parade of the game's own heroes, which raises the same events
// as a real one and can be closed early like one.
#pragma once

#include "flow/services/OutsideServices.h"

class LocalAdNetwork final : public IAdNetwork {
public:
    void SetPrivacy(bool, bool) override {}
    void Start(std::string_view, std::function<void()> onInitialized) override { onInitialized(); }
    void Load(std::string_view) override;
    bool IsReady(std::string_view) const override;
    void Show(std::string_view) override;

private:
    bool isLoaded = false;
};
