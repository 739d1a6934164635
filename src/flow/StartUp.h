// What has to exist before any scene can work. The title scene does this step by step behind its loading bar; the game
// scene's first component, GameSetUp, makes up for it when that scene is opened by itself.
#pragma once

namespace StartUp {

// The clock, the number notations and the screen's measures. Harmless to repeat.
void PrepareProcess();
// Texts, pools, sound and notifications. They need the saved game.
void StartManagers();

}  // namespace StartUp
