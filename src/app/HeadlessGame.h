#pragma once

namespace dv {

class GameSession;
class ManualClock;
struct AppOptions;

// The game offscreen under a manual clock, played by the commands of --script or stdin.
// Returns the exit status.
int RunHeadlessGame(const AppOptions& options, GameSession& session, ManualClock& clock);

}  // namespace dv
