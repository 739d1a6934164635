// Game services without a server: sign-in is to a profile on this machine, and the cloud store and the leaderboards
// are files in the folder that the setting CloudFolder names. Answers come a frame later, as a server's would.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "flow/services/OutsideServices.h"

class LocalGameServices final : public IGameServices {
public:
    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return isSignedIn; }
    void SignIn() override;
    void SignOut() override;

    void ReportScore(std::string_view board, std::int64_t score) override;
    void ShowLeaderboard(std::string_view board) override;
    static std::optional<std::int64_t> BestScore(std::string_view board);

    // The game defines no achievements of its own, so those reported are listed by their ids, for this run.
    void ReportProgress(std::string_view achievement, double percent) override;
    void ShowAchievements() override;

    bool IsCloudAvailable() const override { return isSignedIn; }
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key) const override;
    void Synchronise(std::function<void(bool)> onDone) override;

private:
    bool Upload();

    bool isSignedIn = false;
    std::map<std::string, double> achievements;
    std::map<std::string, std::string, std::less<>> unsent;
};
