// Sign-in, leaderboards and the cloud store of the platform's game services. Every answer comes at most once, possibly
// inside the call; a new request replaces an unanswered one of its kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

enum class eAuthStatus;

namespace GameServiceGlobalID {

inline constexpr std::string_view BestStage = "BestStage";
inline constexpr std::string_view TotalStage = "TotalStage";
inline constexpr std::string_view PvPRating = "PvPRating";

}  // namespace GameServiceGlobalID

class GameServiceManager final : public Singleton<GameServiceManager> {
public:
    using Answer = std::function<void(bool success)>;

    GameServiceManager();
    // Also stops listening to the platform.
    void Clear() override;

    // These also remember whether the player wants to be signed in at the next start.
    void LogIn(Answer callback);
    void LoginToAction(Answer action) { LogIn(std::move(action)); }
    void LogOut(Answer callback);
    bool IsAuthenticated() const;

    // Reports are dropped while signed out.
    void ReportLeaderboard(std::string_view id, std::int64_t score);
    void OpenLeaderboard(std::string_view id);
    void ReportAchievement(std::string_view id, double percentageCompleted);
    void OpenAchievement();

    bool IsInitializeCloud() const;
    // A synchronisation that nobody waits for; one that somebody does wait for keeps its answer.
    void InitializeCloud();
    void Synchronise(Answer callback);
    void SaveToCloud(std::string_view key, std::string_view json, Answer callback = {});
    bool IsCloudData(std::string_view key) const { return !ReadCloudStore(key).empty(); }
    // Empty when the store holds nothing under the key.
    std::string ReadCloudStore(std::string_view key) const;
    // Always empty: readers of the cloud copy ask the store itself.
    std::string GetStringCloud(std::string_view) const { return {}; }

private:
    void OnAuthStatusChange(eAuthStatus status);

    Answer onLogin;
    Answer onLogout;
    Answer onSynchronise;
};
