// The game's side of the analytics and remote-config service, and of the social one.
#pragma once

#include <cstdint>

#include "core/MonoSingleton.h"
#include "core/Singleton.h"

enum class eRemoteConfigType { bundleVersionCode, tableIndex, enableTest };

class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    void Initialize();
    // False until the service has found what it depends on, which may be never.
    bool IsReady() const { return isReady; }
    bool IsRemoteConfig() const { return isReady; }
    // No experiment is configured, so every value is its default.
    std::int64_t GetRemoteConfigDataLong(eRemoteConfigType) const { return 0; }
    std::string GetRemoteConfigDataString(eRemoteConfigType) const { return "0"; }

private:
    bool isReady = false;
};

// Reports the game as active at the start and after every pause.
class SocialManager final : public MonoSingletonWithCreateDontDestory<SocialManager> {
public:
    void Initialize();

protected:
    void OnApplicationPause(bool paused) override;
};
