#include "playtest/Lesson.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "playtest/Arguments.h"
#include "playtest/Finger.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"
#include "tutorial/TutorialManager.h"

namespace {

// The finger picture of the drag hint while it presses on what it carries.
constexpr std::string_view kPressingFinger = "ui_202";
constexpr std::string_view kCelebrationEnd = "UIContentUnlockEffectPopup/ButtonEnd";
constexpr std::string_view kRevealEnd = "UIPopupManager/ButtonOk";
// What came meanwhile, such as the offline reward of a long absence.
constexpr std::string_view kInterruptionEnd = "UIPopupManager/GoButtonOk";
constexpr std::string_view kPopups = "UIPopupManager";
// Long enough to see the hint's finger go once from the start to the target, from whatever moment of its round.
constexpr double kWatchSeconds = 6;
constexpr double kWaitSeconds = 0.5;
constexpr double kSettleSeconds = 0.3;
constexpr int kDragSteps = 4;
constexpr double kDragStepSeconds = 0.2;
// Longer than the intro with its fights, the longest stretch that a tutorial keeps the game to itself.
constexpr double kHoldPatience = 180;
// A tutorial that ends may lead straight into the next, or show what it unlocked a moment later.
constexpr double kQuietSeconds = 1.5;

bool Shows(const Survey& survey, std::string_view path) {
    return !survey.FindAll(path).empty();
}

// The lock screen is clear, and so hidden to the eye, but it takes every touch around the overlays.
bool IsScreenLocked() {
    return TutorialManager::IsValid() && TutorialManager::Instance()->IsLockScreen();
}

bool HoldsScreen(const Survey& survey) {
    // By their parts, which no other screen names so.
    return IsScreenLocked() || Shows(survey, "Talk/TextTalk") || Shows(survey, "Focus/ImageFocus") ||
           Shows(survey, "FocusDrag/ImageFinger");
}

int PageNumber() {
    return TutorialManager::IsValid() ? TutorialManager::Instance()->CurrentPageNumber() : 0;
}

// A page that unlocks a screen shows its celebration, with the screen free, and goes on once the player closes it.
bool IsRunning() {
    return TutorialManager::IsValid() && TutorialManager::Instance()->RunningState();
}

bool Celebrates(const Survey& survey) {
    return Shows(survey, kCelebrationEnd);
}

// A page may lead to a popup, such as the reveal of the first draw or of the first training, and go on once the player
// has seen it and pressed its OK, which comes a moment after the popup.
bool Reveals(const Survey& survey) {
    return std::ranges::any_of(survey.Visible(), [](const Survey::Entry& entry) {
        return entry.node->Parent() && entry.node->Parent()->Name() == kPopups;
    });
}

bool Leads(const Survey& survey) {
    return HoldsScreen(survey) || (IsRunning() && (Celebrates(survey) || Reveals(survey)));
}

// Closes the celebration, or the reveal, once it takes a tap.
bool End(Session& session, const Survey& survey, std::string_view button) {
    const std::optional<Vec2> end = survey.TryTouchPoint(button);
    if (!end) return false;
    Finger::Tap(session, *end);
    session.RunFor(kSettleSeconds);
    return true;
}

// Where the hint's finger presses, if it does now. Its tip is the middle of the frame that carries its picture.
std::optional<Vec2> PressingFinger(const Survey& survey) {
    const auto frames = survey.FindAll("FocusDrag/RectFinger");
    const auto pictures = survey.FindAll("FocusDrag/ImageFinger");
    if (frames.empty() || pictures.empty()) return std::nullopt;
    const auto* image = dynamic_cast<const Image*>(pictures.front()->node->GetGraphic());
    if (!image || !image->ShownSprite() || image->ShownSprite()->name != kPressingFinger) return std::nullopt;
    return Screen::WorldToScreen(frames.front()->rect.Center());
}

// The hint shows no start or target by name: the finger is watched from where it presses down to where it lifts.
bool FollowDragHint(Session& session) {
    std::optional<Vec2> start, target;
    bool wasPressing = true;  // A carry already under way when the watch begins does not count.
    session.RunUntil(
        [&] {
            const std::optional<Vec2> finger = PressingFinger(Survey());
            if (finger && !wasPressing) start = finger;
            if (finger && start) target = finger;
            wasPressing = finger.has_value();
            return start && !finger;
        },
        kWatchSeconds);
    if (!start || !target) return false;
    // Slowly, as the pieces on the board follow a finger.
    Finger::Down(session, *start);
    for (int step = 1; step <= kDragSteps; ++step) {
        session.RunFor(kDragStepSeconds);
        Finger::Slide(session, Lerp(*start, *target, static_cast<float>(step) / kDragSteps));
    }
    session.RunFor(kDragStepSeconds);
    Finger::Up(session);
    session.RunFor(kSettleSeconds);
    return true;
}

// Whether the tutorial's hole lies over the node, so that a tap on it is a tap on the node.
std::optional<Vec2> HoleOver(const Survey& survey, std::string_view path) {
    const auto holes = survey.FindAll("Focus/ImageFocus");
    if (holes.empty()) return std::nullopt;
    const Rect& hole = holes.front()->rect;
    for (const Survey::Entry* entry : survey.FindAll(path)) {
        if (hole.Contains(entry->rect.Center())) return survey.TryTouchPoint("Focus/ImageFocus");
    }
    return std::nullopt;
}

}  // namespace

Vec2 Lesson::TouchPoint(Session& session, std::string_view path, bool isTap) {
    const double giveUp = session.GetDevice().MonotonicSeconds() + kHoldPatience;
    for (;;) {
        const Survey survey;
        if (const std::optional<Vec2> point = survey.TryTouchPoint(path)) return *point;
        if (!Leads(survey)) return survey.TouchPoint(path);
        if (isTap) {
            if (const std::optional<Vec2> hole = HoleOver(survey, path)) return *hole;
        }
        if (session.GetDevice().MonotonicSeconds() > giveUp) {
            throw PlayFailure(fmt::format("a tutorial held '{}' back for {} s", path, kHoldPatience));
        }
        if (Step(session) == eStep::None) session.RunFor(kWaitSeconds);
    }
}

void Lesson::Follow(Session& session, double seconds) {
    const auto& device = session.GetDevice();
    const double giveUp = device.MonotonicSeconds() + seconds;
    // A celebration on screen before any tutorial runs is what one that the console paged through has left.
    if (!IsRunning()) End(session, Survey(), kCelebrationEnd);
    for (double quietSince = device.MonotonicSeconds(); device.MonotonicSeconds() < quietSince + kQuietSeconds;) {
        if (device.MonotonicSeconds() > giveUp) {
            throw PlayFailure(fmt::format("a tutorial still leads after {} s", seconds));
        }
        if (Step(session) != eStep::None) {
            quietSince = device.MonotonicSeconds();
            continue;
        }
        // Such as a reveal whose button is yet to come, or a page that lets a draw play out in the open.
        if (IsRunning() || Leads(Survey())) quietSince = device.MonotonicSeconds();
        session.RunFor(kWaitSeconds);
    }
}

bool Lesson::IsShown() {
    return Leads(Survey());
}

Lesson::eStep Lesson::Step(Session& session) {
    const Survey survey;
    // The hole first: a talk box beside a hole mostly explains it and takes no tap. Where the hole goes unanswered,
    // as on a page that only points something out, the talk box moves on.
    const std::optional<Vec2> hole = survey.TryTouchPoint("Focus/ImageFocus");
    const std::optional<Vec2> talk = survey.TryTouchPoint("Talk/Animator");
    if (hole) {
        const int page = PageNumber();
        Finger::Tap(session, *hole);
        session.RunFor(kSettleSeconds);
        if (!talk || PageNumber() != page || !Survey().TryTouchPoint("Talk/Animator")) return eStep::Followed;
    }
    if (const std::optional<Vec2> point = Survey().TryTouchPoint("Talk/Animator")) {
        Finger::Tap(session, *point);
        session.RunFor(kSettleSeconds);
        return eStep::Followed;
    }
    if (hole) return eStep::Followed;
    if (IsRunning() && (End(session, survey, kCelebrationEnd) || End(session, survey, kRevealEnd) ||
                        End(session, survey, kInterruptionEnd))) {
        return eStep::Followed;
    }
    if (Shows(survey, "FocusDrag") && FollowDragHint(session)) return eStep::Followed;
    // A popup that a page has led to is the player's to answer, unless it is a reveal's OK (above).
    if (!HoldsScreen(survey) && !(IsRunning() && Celebrates(survey))) return eStep::None;
    session.RunFor(kWaitSeconds);
    return eStep::Waited;
}
