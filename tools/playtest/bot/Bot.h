// Plays as an attentive player would: through the screen alone, with no cheats and no videos.
#pragma once

class Diary;
class Session;

namespace Bot {

// Starts from any screen, knowing nothing, and stops wherever it is once the time is up and its finger is lifted.
// Fails when it meets a screen that cannot be left.
void Play(Session& session, double seconds, Diary& diary);

}  // namespace Bot
