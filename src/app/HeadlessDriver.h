#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace dv {

class GameSession;
class HeadlessTarget;
class ManualClock;
class Node;
class TextRenderer;

// A command that cannot run: unknown, badly written, or naming nothing on screen.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the game from a script, one command per line ('#' starts a comment): waits,
// clicks and taps, keys, reads of texts, saved values and the node tree, screenshots,
// focus changes and quit. End-to-end tests and bug reports run the game this way.
class HeadlessDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr int kErrorStatus = 2;
    // A longer wait would run for ages frame by frame, or never end at all.
    static constexpr double kLongestWaitSeconds = 10 * 365.25 * 24 * 60 * 60;

    HeadlessDriver(GameSession& session, ManualClock& clock, HeadlessTarget& target, TextRenderer& text,
                   std::ostream& out);

    // Every line until the input ends, `quit` or a stop signal (status 0), or the first
    // failing command (its error on err, status 2). The game is saved either way.
    int Run(std::istream& in, std::ostream& err);
    // One line; false once the game should end. Throws CommandError.
    bool Execute(const std::string& line);

    // Words separated by spaces; "double quotes" keep spaces inside one word.
    static std::vector<std::string> Split(const std::string& line);

private:
    using Args = std::vector<std::string>;
    using Handler = void (HeadlessDriver::*)(const Args& args);
    struct Command {
        const char* name;
        std::size_t minArgs;
        std::size_t maxArgs;
        Handler handler;
        const char* usage;
    };
    static const std::vector<Command>& Commands();

    void Wait(const Args& args);
    // The machine suspended with the game open: the wall clock jumps, the game does not run.
    void Sleep(const Args& args);
    void SetClock(const Args& args);
    void Click(const Args& args);
    void Tap(const Args& args);
    void Key(const Args& args);
    void Text(const Args& args);
    void Shown(const Args& args);
    void Scene(const Args& args);
    void Pref(const Args& args);
    void Tree(const Args& args);
    void Screenshot(const Args& args);
    void Focus(const Args& args);
    void Quit(const Args& args);

    // One frame of the given length: timers, routines and tweens run. The wall clock
    // moves with it, or to wallAfter when given.
    void Frame(double seconds, std::optional<DateTime> wallAfter = std::nullopt);
    void PressAt(float x, float y);
    // The first node matching the path that is shown, else the first matching at all.
    Node& Match(const std::string& path, bool mustBeShown);
    static double Number(const std::string& text, const char* what);

    GameSession& session_;
    ManualClock& clock_;
    HeadlessTarget& target_;
    TextRenderer& text_;
    std::ostream& out_;
    bool running_ = true;
};

}  // namespace dv
