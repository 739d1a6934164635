/*
 * Passes requests to the platform's game services and brings their answers back to the callers.
 * LogIn and LogOut store their callback, and OnAuthStatusChange later settles it; a
 * synchronisation is settled by its own completion call. All three go through AnswerOnce, which
 * empties the slot as it answers.
 */
#include "flow/services/account/GameServiceManager.h"

#include <utility>

#include "data/GlobalData.h"
#include "flow/services/OutsideServices.h"

namespace {

IGameServices& Platform() {
    return *OutsideServices::Current().gameServices;
}

// The slot is emptied before the call, so an answer may itself start a new request of the same
// kind without having it wiped out. An empty slot is ignored.
void AnswerOnce(GameServiceManager::Answer& pending, bool success) {
    if (const auto answer = std::exchange(pending, {})) answer(success);
}

}  // namespace

GameServiceManager::GameServiceManager() {
    Platform().onAuthStatusChange.Add({this, &GameServiceManager::OnAuthStatusChange});
}

void GameServiceManager::Clear() {
    Singleton::Clear();
    Platform().onAuthStatusChange.Remove({this, &GameServiceManager::OnAuthStatusChange});
}

void GameServiceManager::LogIn(Answer callback) {
    // Stored before the checks below, so that the immediate answers also record the login state.
    onLogin = [callback = std::move(callback)](bool success) {
        GlobalData::SetIsServiceLogin(success);
        if (callback) callback(success);
    };
    if (IsAuthenticated()) return AnswerOnce(onLogin, true);
    if (!Platform().IsAvailable()) return AnswerOnce(onLogin, false);
    Platform().SignIn();
}

void GameServiceManager::LogOut(Answer callback) {
    onLogout = [callback = std::move(callback)](bool success) {
        // A failed sign-out leaves the remembered login as it was.
        if (success) GlobalData::SetIsServiceLogin(false);
        if (callback) callback(success);
    };
    Platform().SignOut();
}

bool GameServiceManager::IsAuthenticated() const {
    return Platform().IsAuthenticated();
}

void GameServiceManager::OnAuthStatusChange(eAuthStatus status) {
    // Only an interim state, so the pending answers go on waiting.
    if (status == eAuthStatus::SigningIn) return;
    AnswerOnce(onLogin, status == eAuthStatus::SignedIn);
    // Being signed in settles no sign-out. Otherwise NotAvailable counts as a successful sign-out
    // and Error as a failed one, while a login still waiting has just been told false in both
    // cases.
    if (status != eAuthStatus::SignedIn) AnswerOnce(onLogout, status == eAuthStatus::NotAvailable);
}

void GameServiceManager::ReportLeaderboard(std::string_view id, std::int64_t score) {
    if (Platform().IsAvailable() && IsAuthenticated()) Platform().ReportScore(id, score);
}

void GameServiceManager::OpenLeaderboard(std::string_view id) {
    Platform().ShowLeaderboard(id);
}

void GameServiceManager::ReportAchievement(std::string_view id, double percentageCompleted) {
    if (Platform().IsAvailable() && IsAuthenticated()) Platform().ReportProgress(id, percentageCompleted);
}

void GameServiceManager::OpenAchievement() {
    Platform().ShowAchievements();
}

bool GameServiceManager::IsInitializeCloud() const {
    return Platform().IsCloudAvailable();
}

void GameServiceManager::InitializeCloud() {
    // Goes to the platform directly, because Synchronise would overwrite a waiting onSynchronise.
    Platform().Synchronise([](bool) {});
}

void GameServiceManager::Synchronise(Answer callback) {
    // Stored first, since the platform may answer inside the call.
    onSynchronise = std::move(callback);
    Platform().Synchronise([this](bool success) { AnswerOnce(onSynchronise, success); });
}

void GameServiceManager::SaveToCloud(std::string_view key, std::string_view json, Answer callback) {
    // The value has to be set before synchronising, so that this very run can carry it.
    Platform().SetString(key, json);
    Synchronise(std::move(callback));
}

std::string GameServiceManager::ReadCloudStore(std::string_view key) const {
    return Platform().GetString(key);
}
