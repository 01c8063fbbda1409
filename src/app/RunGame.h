#pragma once

namespace dv {

struct AppOptions;

// Exit statuses of a game run besides 0 and the headless driver's 2.
inline constexpr int kCannotStart = 1;
inline constexpr int kSaveInUse = 3;
// An error ended the game; what was played was saved first.
inline constexpr int kStoppedByError = 4;

// The game itself, in its window or headless: opens the save, builds the game in the
// start-up order, runs until quit or a stop signal, saves. Returns the exit status.
int RunGame(const AppOptions& options);

}  // namespace dv
