// Keeps the device's push token, should a platform hand one over. The game schedules no notifications.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/platform/Device.h"

enum class ePushType { None = 0, Notice = 1 };

// A notification that falls due in so many seconds of real time.
class GameNotificationData final {
public:
    GameNotificationData(ePushType type, float remainSec) : NotiType(type), SavedRemainSec(remainSec) {}
    int RemainSec() const {
        return SaturateCast<int>(std::max(0.0, SavedRemainSec - (Device::Current().MonotonicSeconds() - SavedTime)));
    }

    ePushType NotiType;

private:
    double SavedTime = Device::Current().MonotonicSeconds();
    float SavedRemainSec;
};

class NotificationManager final : public Singleton<NotificationManager> {
public:
    void Initialize() {
        IsInit = true;
        IsCompletedInit = false;
        AccessToken.clear();
    }

    void OnSendRegistrationId(std::string deviceToken) {
        AccessToken = std::move(deviceToken);
        IsCompletedInit = true;
    }

    bool IsInit = false;
    bool IsCompletedInit = false;
    std::string AccessToken;
};
