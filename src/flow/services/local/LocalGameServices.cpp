/*
 * Keeps scores and cloud strings as files and answers sign-in and synchronising through callbacks
 * that run a frame later. A score goes to its file as soon as it beats the stored one, signed in
 * or not. A string waits in `unsent` until Synchronise runs Upload, which needs a sign-in. Reads
 * look in `unsent` first, so the game sees its own latest value before any upload. ServiceFaults
 * is asked at the moment of each answer.
 */
#include "flow/services/local/LocalGameServices.h"

#include <charconv>

#include "core/RoutineUtil.h"
#include "engine/base/Format.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/Settings.h"
#include "flow/services/local/ServiceFaults.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// The extension keeps the two kinds of file apart: a board and a key both called "a" become
// a.score and a.json in the same folder.
std::filesystem::path CloudFile(std::string_view name, std::string_view extension) {
    return Device::Current().DataFolder() / Settings::Get("CloudFolder") / std::string(name).append(extension);
}

bool Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;  // The write reports a folder that could not be made.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return Files::Current().Write(path, bytes);
}

}  // namespace

// A board with one player on it.
class UILeaderboardPopup final : public UIBasePopup {
public:
    UILeaderboardPopup* SetBoard(std::string_view board) {
        // Read from the file at each call, so the popup shows the stored best; a board without a
        // readable score shows 0.
        const std::optional<std::int64_t> best = LocalGameServices::BestScore(board);
        TextBoard->SetLabel(std::string("Leaderboard").append(board));
        TextScore->SetText(std::to_string(best.value_or(0)));
        return this;
    }

private:
    void Bind(Binder& bind) override {
        UIBasePopup::Bind(bind);
        bind.Field("TextBoard", TextBoard);
        bind.Field("TextScore", TextScore);
    }

    Ref<Text> TextBoard, TextScore;
};

REGISTER_COMPONENT(UILeaderboardPopup);

void LocalGameServices::SignIn() {
    onAuthStatusChange(eAuthStatus::SigningIn);
    // With this fault the listener hears SigningIn and then nothing more, so the game has to cope
    // with an answer that never comes.
    if (ServiceFaults::Has(eServiceFault::SignInSilent)) return;
    RoutineUtil::WaitFrame([this] {
        // An error leaves `isSignedIn` as it was, whereas a refusal on the next line sets it to
        // false.
        if (ServiceFaults::Has(eServiceFault::SignInFails)) return onAuthStatusChange(eAuthStatus::Error);
        isSignedIn = !ServiceFaults::Has(eServiceFault::SignInRefused);
        onAuthStatusChange(isSignedIn ? eAuthStatus::SignedIn : eAuthStatus::NotAvailable);
    });
}

void LocalGameServices::SignOut() {
    RoutineUtil::WaitFrame([this] {
        isSignedIn = false;
        onAuthStatusChange(eAuthStatus::NotAvailable);
    });
}

void LocalGameServices::ReportScore(std::string_view board, std::int64_t score) {
    // An empty optional compares less than any number, so the first score of a board is written
    // even if it is 0 or negative. An equal score writes nothing.
    if (score > BestScore(board)) Write(CloudFile(board, ".score"), std::to_string(score));
}

void LocalGameServices::ShowLeaderboard(std::string_view board) {
    UIPopupManager::Instance()->AddPopup<UILeaderboardPopup>()->SetBoard(board)->OnBuild();
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view board) {
    const std::string text = Files::Read(CloudFile(board, ".score")).value_or("");
    std::int64_t score = 0;
    // A missing file reads as empty text, which holds no number and so gives nullopt, not 0.
    if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc()) return std::nullopt;
    return score;
}

void LocalGameServices::ReportProgress(std::string_view achievement, double percent) {
    // A new id starts at 0 and a lower report never takes progress back: 40 followed by 25 stays
    // 40.
    double& best = achievements[std::string(achievement)];
    best = std::max(best, percent);
}

void LocalGameServices::ShowAchievements() {
    std::string lines;
    for (const auto& [id, percent] : achievements) lines += Format("{0}: {1:0}%\n", id, percent);
    UIPopupManager::Instance()
        ->AddPopup<UIAlertPopup>()
        ->SetTitle(LocalizeManager::Localize("QuestsAchievements"))
        ->SetDescription(lines)
        ->SetButtonType(ePopupButtonType::OK)
        ->OnBuild();
}

void LocalGameServices::SetString(std::string_view key, std::string_view value) {
    unsent[std::string(key)] = value;
}

std::string LocalGameServices::GetString(std::string_view key) const {
    // Needs no sign-in. A key that is neither waiting nor on file gives an empty string, just as a
    // stored empty value does.
    const auto found = unsent.find(key);
    return found != unsent.end() ? found->second : Files::Read(CloudFile(key, ".json")).value_or("");
}

void LocalGameServices::Synchronise(std::function<void(bool)> onDone) {
    // Upload runs inside the delayed call, so strings set after Synchronise but before that frame
    // are sent too.
    RoutineUtil::WaitFrame([this, onDone = std::move(onDone)] { onDone(Upload()); });
}

bool LocalGameServices::Upload() {
    if (!isSignedIn || ServiceFaults::Has(eServiceFault::CloudFails)) return false;
    // An entry leaves the map only when its write succeeds. If one of three fails, that one stays
    // for the next Synchronise and the result is false; with nothing waiting the result is true.
    std::erase_if(unsent, [](const auto& entry) { return Write(CloudFile(entry.first, ".json"), entry.second); });
    return unsent.empty();
}
