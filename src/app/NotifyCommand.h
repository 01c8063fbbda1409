#pragma once

#include <string>

namespace CLI {
class App;
}

namespace dv {

// `digvault notify KIND`: what a reminder's timer runs while the game is closed. Shows the
// reminder on the desktop in the language it was scheduled in and waits; a click starts
// the game with `--from-notification KIND`; a stop signal closes the notification.
class NotifyCommand {
public:
    explicit NotifyCommand(CLI::App& app);

    bool WasChosen() const;
    // `language` and `dataDir` are the run's own options, handed on to the game a click starts.
    int Run(const std::string& language, const std::string& dataDir) const;

private:
    CLI::App* notify_;
    std::string kind_;
    // Empty: this binary.
    std::string game_;
};

}  // namespace dv
