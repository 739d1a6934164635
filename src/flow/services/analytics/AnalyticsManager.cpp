/*
 * Starts analytics, whose answer decides whether events go there, and marks the app active with
 * the social service, initializing that first if needed; a resume repeats the social step.
 */
#include "flow/services/analytics/AnalyticsManager.h"

#include "flow/services/OutsideServices.h"

void AnalyticsManager::Initialize() {
    OutsideServices::Current().analytics->Start([this](bool isAvailable) { isReady = isAvailable; });
}

void SocialManager::Initialize() {
    ISocial& social = *OutsideServices::Current().social;
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([&social] { social.ActivateApp(); });
}

void SocialManager::OnApplicationPause(bool paused) {
    if (!paused) Initialize();
}
