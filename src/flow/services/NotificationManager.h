// Keeps the device's push token, should a platform hand one over. The game schedules no notifications.
#pragma once

#include <string>

#include "core/Singleton.h"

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
