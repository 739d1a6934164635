// Plays as an attentive player would: through the screen alone, with no cheats and no cash offers.
#pragma once

class Diary;
class Session;

namespace Bot {

// A free player watches no video; the other kind watches every one offered.
enum class eProfile { Free, Videos };

// Starts from any screen, knowing nothing, and stops wherever it is once the time is up and its finger is lifted.
// Fails when it meets a screen that cannot be left.
void Play(Session& session, double seconds, Diary& diary, eProfile profile = eProfile::Free);

}  // namespace Bot
