/*
 * Builds the addresses of the outside pages from settings and hands them to the device to open.
 * Each Go function has a Has counterpart that reads the same settings, so a button and its action
 * agree on whether a page exists.
 */
#include "flow/services/LinkHelper.h"

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "flow/Version.h"
#include "flow/services/Settings.h"

namespace LinkHelper {
namespace {

// An app that is not installed leaves the web page.
struct Channel {
    std::string appLink;
    std::string webAddress;
};

Channel ChannelOf(eSNSType type) {
    switch (type) {
        // The same address serves as app link and web page here, so the fallback in GoSNS tries it
        // a second time.
        case eSNSType::Youtube: return {Settings::Get("YoutubeUrl"), Settings::Get("YoutubeUrl")};
        case eSNSType::Facebook: return {Settings::Get("FacebookAppLink"), Settings::Get("FacebookUrl")};
        case eSNSType::Instagram: return {Settings::Get("InstagramAppLink"), Settings::Get("InstagramUrl")};
    }
    // A value outside the enum gets two empty addresses, which open nothing.
    return {};
}

std::string StoreUrl() {
    return Settings::Get("StoreUrl");
}
std::string FeedbackMail() {
    return Settings::Get("FeedbackMail");
}
std::string PrivacyPolicyUrl() {
    return Settings::Get("PrivacyPolicyUrl");
}

// False for an empty address, without asking the device, and otherwise the device's own answer.
// GoSNS needs this result to choose its fallback.
bool Open(const std::string& address) {
    return !address.empty() && Device::Current().OpenUrl(address);
}

}  // namespace

void GoStore() {
    Open(StoreUrl());
}

void GoFeedback() {
    // Open would not catch a missing address here, because the text around it, starting with
    // "mailto:", is never empty.
    if (!HasFeedback()) return;
    const Device& device = Device::Current();
    const std::string body = fmt::format(
        "Please write it here. \n\n\n\n________Device Model : {}\n\nDevice OS : {}\n\nBundle Version : {}\n\n________",
        device.Model(), device.SystemName(), GameVersion());
    Open(fmt::format("mailto:{}?subject={}&body={}", FeedbackMail(), EscapeURL("BRASSMOOR. Feed Back"),
                     EscapeURL(body)));
}

void GoSNS(eSNSType type) {
    const Channel channel = ChannelOf(type);
    if (!Open(channel.appLink)) Open(channel.webAddress);
}

void GoPrivacyPolicy() {
    Open(PrivacyPolicyUrl());
}

bool HasStore() {
    return !StoreUrl().empty();
}

bool HasFeedback() {
    return !FeedbackMail().empty();
}

bool HasSNS(eSNSType type) {
    const Channel channel = ChannelOf(type);
    // One address is enough, since GoSNS tries both.
    return !channel.appLink.empty() || !channel.webAddress.empty();
}

bool HasPrivacyPolicy() {
    return !PrivacyPolicyUrl().empty();
}

// Works byte by byte: a space becomes %20, a line break %0a, and a two-byte UTF-8 letter two
// escapes. The cast to unsigned char keeps bytes above 127 from being formatted as negative
// numbers.
std::string EscapeURL(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_' || c == '.';
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace LinkHelper
