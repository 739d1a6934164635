// The outside pages that the game offers. Their addresses are settings; an empty one opens nothing, and a screen
// hides the button of a page that does not exist.
#pragma once

#include <string>
#include <string_view>

namespace LinkHelper {

enum class eSNSType { Youtube = 0, Facebook = 1, Instagram = 2 };

void GoStore();
// A mail, prepared with the device and the version.
void GoFeedback();
void GoSNS(eSNSType type);
void GoPrivacyPolicy();

bool HasStore();
bool HasFeedback();
bool HasSNS(eSNSType type);
bool HasPrivacyPolicy();

std::string EscapeURL(std::string_view text);

}  // namespace LinkHelper
