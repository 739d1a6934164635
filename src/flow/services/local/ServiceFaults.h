// Ways in which the local services can be told to fail, so that the game's side of each failure can be played.
#pragma once

#include <string_view>

enum class eServiceFault {
    VideoNeverReady,
    VideoFails,
    ConfigNeverReady,
    SignInRefused,
    SignInFails,
    SignInSilent,
    CloudFails,
    PurchaseFails
};

namespace ServiceFaults {

// Takes a name such as "video-fails", or "none" to end all faults. False for an unknown name.
bool Set(std::string_view name);
bool Has(eServiceFault fault);

}  // namespace ServiceFaults
