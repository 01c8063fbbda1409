#pragma once

namespace dv {

class GameSession;
class SystemClock;
struct AppOptions;

// The game in its desktop window, until the window closes or a stop signal comes.
// Returns the exit status.
int RunWindowGame(const AppOptions& options, GameSession& session, SystemClock& clock);

}  // namespace dv
