/*
 * Decides whether a review may be asked for, and walks the player through the pages of that
 * request. Two tables drive it: kPages says how a page looks, and kAnswers what an answer does and
 * which page follows. Btn_Select takes an index into kAnswers, carries the answer out, turns the
 * page and logs it. The date of the next request lives in Preferences, so it outlasts the popup.
 */
#include "ui/screens/UIItemRequestReview.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/Util.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/services/LinkHelper.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIItemRequestReview);

namespace {

using enum UIItemRequestReview::DisplayType;

constexpr std::string_view kNextAskKey = "RequestReview";

struct Page {
    std::string_view lineKey;
    std::string_view clip;
};

// Indexed by the value of DisplayType, so the order must match that enum.
constexpr Page kPages[] = {{TableKeys::Localize_Review1, "idle"},
                           {TableKeys::Localize_Review2, "plead"},
                           {TableKeys::Localize_Review3, "idle"},
                           {TableKeys::Localize_Review4, "thanks"}};

struct Answer {
    UIItemRequestReview::DisplayType nextPage;
    std::string_view logEvent;
    // 0 leaves the date as it is.
    int daysUntilNextAsk = 0;
    // Null for an answer that opens nothing.
    void (*openLink)() = nullptr;

    void CarryOut() const {
        if (openLink) openLink();
        if (daysUntilNextAsk > 0) UIItemRequestReview::SetDelayRequestReviewDay(daysUntilNextAsk);
    }
};

// The position is the index that Btn_Select receives and that kSingleActions refers to, so moving
// or inserting a row means changing both. The first two rows only lead to another page; the others
// end at the last greeting and set a delay.
constexpr Answer kAnswers[] = {
    {RequestReview, TableKeys::LogEvent_Review_Good},
    {RequestFeedback, TableKeys::LogEvent_Review_NoJam},
    {LastGreeting, TableKeys::LogEvent_Review_Good_YesRate, 180, LinkHelper::GoStore},
    {LastGreeting, TableKeys::LogEvent_Review_Good_AfterRate, 1},
    {LastGreeting, TableKeys::LogEvent_Review_Good_NoRate, 7},
    {LastGreeting, TableKeys::LogEvent_Review_NoJam_Feedback, 5, LinkHelper::GoFeedback},
    {LastGreeting, TableKeys::LogEvent_Review_NoJam_NoFeedback, 14},
};
// One past the last answer, 7 for the present table; it closes the popup instead of choosing a
// row.
constexpr int kFinishAnswer = std::ssize(kAnswers);
// Actions that carry an answer out but stay on the page.
constexpr std::pair<const char*, int> kSingleActions[] = {
    {"GoReview", 2}, {"LaterReview", 3}, {"NoReview", 4}, {"SendFeedback", 5}, {"NoFeedback", 6}};

DateTime DeviceNow() {
    const Device& device = Device::Current();
    // Shifts UTC to the device's local time: an offset of 540 minutes adds nine hours. Stored
    // dates and comparisons both use this clock.
    return DateTime::FromUnixMilliseconds(device.UnixMilliseconds()).AddMinutes(device.UtcOffsetMinutes());
}

}  // namespace

bool UIItemRequestReview::IsRequestReviewPassible() {
    if (!LinkHelper::HasStore() || !LinkHelper::HasFeedback()) return false;
    // A stored date decides alone. When it is missing or cannot be parsed, the code below writes
    // yesterday's date and allows the request.
    if (const auto nextAsk = DateTime::Parse(Preferences::GetString(kNextAskKey))) return *nextAsk <= DeviceNow();
    SetDelayRequestReviewDay(-1);
    return true;
}

void UIItemRequestReview::SetDelayRequestReviewDay(int days) {
    // Counts from now, not from the date stored before, and replaces it.
    Preferences::SetString(kNextAskKey, DeviceNow().AddDays(days).ToString());
}

void UIItemRequestReview::OnEnter() {
    UIBasePopup::OnEnter();
    // Holds until Hide lifts it, so the player leaves through the popup's own buttons.
    SetCloseLock(true);
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Review_Impression));
}

void UIItemRequestReview::OnRenewal() {
    // SetDisplay only ever turns the tears on, so a renewed popup has to clear them here.
    Tears->SetActive(false);
    SetDisplay(AskGamePlay);
}

void UIItemRequestReview::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextScript", TextScript);
    bind.Field("Mascot", Mascot);
    bind.Field("Backlight", Backlight);
    bind.Field("Tears", Tears);
    bind.Field("SelectBoxes", SelectBoxes);
    bind.Action("Btn_Select", &UIItemRequestReview::Btn_Select);
    bind.Action("Hide", &UIItemRequestReview::Hide);
    for (const auto& [name, index] : kSingleActions) {
        // The reference stays valid because kAnswers is a constant of static lifetime. These
        // actions neither turn the page nor log.
        bind.Action(name, [&answer = kAnswers[index]](const Argument&) { answer.CarryOut(); });
    }
}

void UIItemRequestReview::Hide() {
    // The lock has to go before the popup is asked to close.
    SetCloseLock(false);
    ClosePopup();
}

void UIItemRequestReview::SetDisplay(DisplayType page) {
    const auto index = static_cast<std::size_t>(page);
    TextScript->SetLabel(kPages[index].lineKey);
    Mascot->SetAnimation(kPages[index].clip, true);
    Backlight->SetActive(page == LastGreeting);
    // They flow on, for joy, to the last page.
    if (page == RequestReview) Tears->SetActive(true);
    // Shows the one box whose position equals the page number, so SelectBoxes must follow the
    // order of the pages.
    for (std::size_t i = 0; i < SelectBoxes.size(); ++i) SelectBoxes[i]->SetActive(i == index);
}

void UIItemRequestReview::Btn_Select(int index) {
    // Checked before the range test, which would otherwise drop this index as outside the table.
    if (index == kFinishAnswer) {
        Hide();
        return LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Review_Finish));
    }
    if (Util::OutOfRange(index, kAnswers)) return;
    const Answer& answer = kAnswers[index];
    // For index 2 this opens the store and puts the next request 180 days ahead, and then the last
    // greeting appears.
    answer.CarryOut();
    SetDisplay(answer.nextPage);
    LogManager::SetEvent(LogData::Create(answer.logEvent));
}
