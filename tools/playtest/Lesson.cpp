#include "playtest/Lesson.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "playtest/Finger.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"
#include "tutorial/TutorialManager.h"

namespace {

// The finger picture of the drag hint while it presses on what it carries.
constexpr std::string_view kPressingFinger = "ui_202";
// Long enough to see the hint's finger go once from the start to the target, from whatever moment of its round.
constexpr double kWatchSeconds = 6;
constexpr double kWaitSeconds = 0.5;
constexpr double kSettleSeconds = 0.3;
constexpr int kDragSteps = 4;
constexpr double kDragStepSeconds = 0.2;

std::optional<Vec2> Reach(const Survey& survey, std::string_view path) {
    for (const Survey::Entry* entry : survey.FindAll(path)) {
        if (const auto world = survey.Reach(*entry)) return Screen::WorldToScreen(*world);
    }
    return std::nullopt;
}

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

}  // namespace

bool Lesson::IsShown() {
    return HoldsScreen(Survey());
}

Lesson::eStep Lesson::Step(Session& session) {
    const Survey survey;
    // A hole with the finger over it asks for a tap, as the player sees, even when its talk box shows an arrow too;
    // without the finger the hole only points something out, and the talk box moves the lesson on.
    const bool isFingerShown = Shows(survey, "Focus/RectFinger/RectImageFinger");
    const auto order = isFingerShown ? std::array<std::string_view, 2>{"Focus/ImageFocus", "Talk/Animator"}
                                     : std::array<std::string_view, 2>{"Talk/Animator", "Focus/ImageFocus"};
    for (const std::string_view path : order) {
        if (const std::optional<Vec2> point = Reach(survey, path)) {
            Finger::Tap(session, *point);
            session.RunFor(kSettleSeconds);
            return eStep::Followed;
        }
    }
    if (Shows(survey, "FocusDrag") && FollowDragHint(session)) return eStep::Followed;
    if (!HoldsScreen(survey)) return eStep::None;
    session.RunFor(kWaitSeconds);
    return eStep::Waited;
}
