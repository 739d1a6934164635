// Tells the leaderboards and the analytics how far the player has come. Each is called just after the step it names.
#pragma once

namespace ProgressReports {

void StageBossStart();
void StageClear();
void BestStage(int oldBestStage);
void UserLevel();

}  // namespace ProgressReports
