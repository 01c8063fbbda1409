/*
 * Plays a script of one-line commands against a GameSession, on a clock that the commands
 * themselves move. Run reads the lines; Execute splits each into words, looks the first up in the
 * command table, checks the number of arguments and calls the handler. Handlers that press, type
 * or let time pass go through Frame, which moves the clock and steps the screens, so the next
 * command finds the result in place. Handlers that ask something write their answer to the output
 * stream. A CommandError ends the script at that line, and the game is saved then just as after a
 * normal end.
 */
#include "app/HeadlessDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/SaveTool.h"
#include "app/StopSignal.h"
#include "core/DateTimeText.h"
#include "game/Game.h"
#include "mining/GameLifecycle.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/http/Http.h"
#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/KeyNames.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"
#include "platform/ui/TreeDump.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

// Empty names are dropped, so "/Menu//Play/" gives Menu and Play. The names are views into the
// caller's text, which must outlive them.
std::vector<std::string_view> PathNames(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        if (!name.empty()) names.push_back(name);
        // Without this break the npos + 1 below would wrap to 0, remove nothing and loop for ever.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

// Whether the node's path ends with these names, the last one being the node itself.
bool PathEndsWith(const Node& node, const std::vector<std::string_view>& names) {
    // Climbs one parent for each name, reading the names from the last. Menu/Play fits
    // Root/Menu/Play but not Root/Menu/Box/Play, since no level may be skipped.
    const Node* at = &node;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (at == nullptr || at->Name() != *name) return false;
        at = at->Parent();
    }
    return true;
}

// Gives the node itself if it has a button, else the nearest parent that has one, or null. Click
// relies on this to treat a label inside a button as the button.
const Node* ButtonOwner(const Node* node) {
    while (node != nullptr && node->GetButton() == nullptr) node = node->Parent();
    return node;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

const std::vector<HeadlessDriver::Command>& HeadlessDriver::Commands() {
    // The two numbers are the fewest and the most arguments. Execute checks them before the call,
    // so handlers read args[0] without a test; only Tree, which may get none, has to look.
    static const std::vector<Command> commands{
        {"wait", 1, 1, &HeadlessDriver::Wait, "wait SECONDS"},
        {"network", 0, 0, &HeadlessDriver::Network, "network"},
        {"sleep", 1, 1, &HeadlessDriver::Sleep, "sleep SECONDS"},
        {"clock", 1, 1, &HeadlessDriver::SetClock, "clock \"MM/dd/yyyy HH:mm:ss\""},
        {"click", 1, 1, &HeadlessDriver::Click, "click PATH"},
        {"tap", 2, 2, &HeadlessDriver::Tap, "tap X Y"},
        {"key", 1, 1, &HeadlessDriver::Key, "key NAME"},
        {"type", 1, 1, &HeadlessDriver::Type, "type \"TEXT\""},
        {"text", 1, 1, &HeadlessDriver::Text, "text PATH"},
        {"shown", 1, 1, &HeadlessDriver::Shown, "shown PATH"},
        {"scene", 0, 0, &HeadlessDriver::Scene, "scene"},
        {"pref", 1, 1, &HeadlessDriver::Pref, "pref KEY"},
        {"tree", 0, 1, &HeadlessDriver::Tree, "tree [PATH]"},
        {"screenshot", 1, 1, &HeadlessDriver::Screenshot, "screenshot FILE"},
        {"focus", 1, 1, &HeadlessDriver::Focus, "focus lost|gained"},
        {"quit", 0, 0, &HeadlessDriver::Quit, "quit"},
    };
    return commands;
}

HeadlessDriver::HeadlessDriver(GameSession& session, ManualClock& clock, HeadlessTarget& target, TextRenderer& text,
                               std::ostream& out)
    : session_(session), clock_(clock), target_(target), text_(text), out_(out) {}

int HeadlessDriver::Run(std::istream& in, std::ostream& err) {
    std::string line;
    int lineNumber = 0;
    try {
        // A stop signal cuts the read short, so a script waiting on an open pipe ends too.
        while (running_ && !StopRequested() && std::getline(in, line)) {
            // Counted before the line is run, blank and comment lines included, so the number in
            // an error is the line's place in the script.
            ++lineNumber;
            running_ = Execute(line);
        }
    } catch (const CommandError& e) {
        err << "error: line " << lineNumber << ": " << e.what() << std::endl;
        // A failed script still saves. If a quit command has already saved, this call does
        // nothing.
        session_.OnQuit();
        return kErrorStatus;
    }
    session_.OnQuit();
    return 0;
}

bool HeadlessDriver::Execute(const std::string& line) {
    // The cut at # comes before the quotes are read, so an argument cannot hold a #, quoted or
    // not. Without a # the whole line is kept.
    const Args words = Split(line.substr(0, line.find('#')));
    if (words.empty()) return true;
    const auto& commands = Commands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return words[0] == c.name; });
    if (command == commands.end()) throw CommandError("unknown command " + Quoted(words[0]));
    const Args args(words.begin() + 1, words.end());
    if (args.size() < command->minArgs || args.size() > command->maxArgs)
        throw CommandError(std::string("write it as: ") + command->usage);
    (this->*command->handler)(args);
    // Flushed after each command, so a program driving the game through a pipe can read the answer
    // before it sends the next line.
    out_.flush();
    return running_;
}

// Quotes switch the meaning of blanks but do not end a word: a"b c"d is the one word "ab cd".
// There is no escape for a quote inside a word. A carriage return counts as a blank, so scripts
// with Windows line ends work.
std::vector<std::string> HeadlessDriver::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote starts a word even if nothing follows, so type "" passes one empty argument
            // instead of none.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) throw CommandError("a quote is not closed in: " + line);
    if (inWord) words.push_back(word);
    return words;
}

// The whole text must be used up, so "1.5s" is refused, as is an empty word. from_chars also reads
// "inf" and "nan", which the isfinite test turns away; it does not depend on the locale.
double HeadlessDriver::Number(const std::string& text, const char* what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw CommandError(std::string(what) + " is not a number: " + Quoted(text));
    return value;
}

// The clock moves before the step, so the screens already see the new time. A frame of 0 seconds
// still steps them once, which is how presses and typed text get handled without game time
// passing.
void HeadlessDriver::Frame(double seconds, std::optional<DateTime> wallAfter) {
    clock_.Advance(seconds);
    if (wallAfter) clock_.SetNow(*wallAfter);
    session_.Ui().Step();
}

// Frames of 1/60 s while anything moves; while all is still, straight on to the next
// timer or routine, which then runs at its own time.
void HeadlessDriver::Wait(const Args& args) {
    const double seconds = Number(args[0], "the wait");
    if (seconds < 0) throw CommandError("a wait cannot go back in time: " + args[0]);
    if (seconds > kLongestWaitSeconds)
        throw CommandError("a wait is at most ten years (" +
                           std::to_string(static_cast<long long>(kLongestWaitSeconds)) + " seconds), not " + args[0]);
    UiRuntime& ui = session_.Ui();
    Scheduler& scheduler = session_.GetScheduler();
    const DateTime start = clock_.Now();
    double done = 0;
    // The small tolerance keeps a rounding remainder from costing one more, almost empty frame.
    while (seconds - done > 1e-9 && !StopRequested()) {
        const double left = seconds - done;
        double step = std::min(kFrameSeconds, left);
        if (!ui.IsAnimating()) {
            const auto due = scheduler.NextDueTime();
            const double untilDue = due ? *due - clock_.GameTime() : left;
            // In a still game with 1 second left, a timer due in 0.5 s gives a step of 0.5, and
            // one due in 3 s gives 1. One that is overdue or due within a frame gives the usual
            // 1/60. The lower bound never passes the upper, because step was already cut to left.
            step = std::clamp(untilDue, step, left);
        }
        done += step;
        // The wall clock is worked out from the start each frame: adding whole
        // microseconds frame by frame would drift behind over a long wait.
        Frame(step, AddSeconds(start, done));
    }
}

// Game time stands while the network answers in real time, so a script sees the same
// game whatever the network's speed; what answered is handled in one frame after.
void HeadlessDriver::Network(const Args&) {
    if (Http* http = session_.GetHttp()) WaitForNetwork(*http);
    Frame(0);
}

void HeadlessDriver::WaitForNetwork(Http& http) {
    // Measured on the steady clock, as the game's clock stands still here and a change of the
    // system time must not alter the limit.
    const auto giveUp = std::chrono::steady_clock::now() + kNetworkWait;
    http.Poll();
    while (http.InFlight() > 0 && !StopRequested()) {
        if (std::chrono::steady_clock::now() >= giveUp) throw CommandError("the network did not answer in 15 seconds");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.Poll();
    }
}

// As the keyboard types it: to the text field last pressed.
void HeadlessDriver::Type(const Args& args) {
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = args[0];
    session_.HandleInput(typed);
    Frame(0);
}

// One frame as long as the sleep, which the game takes as time away rather than play.
void HeadlessDriver::Sleep(const Args& args) {
    const double seconds = Number(args[0], "the sleep");
    if (seconds < 0) throw CommandError("a sleep cannot go back in time: " + args[0]);
    // The wall clock is moved first, so OnFrame already sees the later time. Game time then
    // advances by what OnFrame returns, not by the sleep itself.
    clock_.SetNow(AddSeconds(clock_.Now(), seconds));
    Frame(session_.GetGame().Parts().gameLifecycle.OnFrame(seconds, seconds));
}

// Sets the wall clock only and runs no frame. Unlike wait and sleep, it can also go back in time.
void HeadlessDriver::SetClock(const Args& args) {
    const auto time = ParseDateTimeText(args[0]);
    if (!time) throw CommandError("write the time as \"MM/dd/yyyy HH:mm:ss\", not " + Quoted(args[0]));
    clock_.SetNow(*time);
}

// Prefers the first shown match in walk order and falls back to the first hidden one. When a shown
// node is required, the error names the hidden one, so a closed screen can be told from a wrong
// path.
Node& HeadlessDriver::Match(const std::string& path, bool mustBeShown) {
    const auto names = PathNames(path);
    if (names.empty()) throw CommandError("an empty path names no node");
    Node* first = nullptr;
    Node* firstShown = nullptr;
    session_.Ui().Root().Walk([&](Node& node) {
        // The walk goes on after a shown match, so later nodes are passed over here.
        if (firstShown != nullptr || !PathEndsWith(node, names)) return;
        if (first == nullptr) first = &node;
        if (node.IsActiveInHierarchy()) firstShown = &node;
    });
    if (firstShown != nullptr) return *firstShown;
    if (first == nullptr) throw CommandError("no node matches " + Quoted(path));
    if (mustBeShown) throw CommandError("no shown node matches " + Quoted(path) + " (" + first->Path() + " is hidden)");
    return *first;
}

// As a player's click at the node's centre: whatever lies in front there takes it.
void HeadlessDriver::Click(const Args& args) {
    UiRuntime& ui = session_.Ui();
    Node& node = Match(args[0], true);
    const Node* button = ButtonOwner(&node);
    if (button == nullptr) throw CommandError(node.Path() + " has no button to press");
    // An earlier command may have changed the tree since the last layout, and the centre must come
    // from current places.
    ui.LayoutNow();
    const RectF& rect = node.CanvasRect();
    const float x = rect.x + rect.w / 2, y = rect.y + rect.h / 2;
    const Node* hit = Layout::HitTest(ui.Root(), {x, y});
    if (hit == nullptr) throw CommandError("nothing can be pressed at the centre of " + node.Path());
    // The hit may be a child of the button, such as its label, so the owning buttons are compared
    // and not the nodes.
    if (ButtonOwner(hit) != button) throw CommandError(node.Path() + " is covered by " + hit->Path());
    PressAt(x, y);
}

// Presses the point as given, without looking for a button, so a tap on an empty place is no
// error.
void HeadlessDriver::Tap(const Args& args) {
    PressAt(static_cast<float>(Number(args[0], "x")), static_cast<float>(Number(args[1], "y")));
}

// Press and release reach the screens at the input step of a frame of no length.
void HeadlessDriver::PressAt(float x, float y) {
    InputEvent event;
    event.x = x;
    event.y = y;
    event.kind = InputEvent::Kind::Press;
    session_.HandleInput(event);
    event.kind = InputEvent::Kind::Release;
    // The same event with only its kind changed, so the release falls exactly where the press did.
    session_.HandleInput(event);
    Frame(0);
}

void HeadlessDriver::Key(const Args& args) {
    // Named as the window names its keys, so "space" and "Space" both press Space and a
    // misspelt key fails the script instead of pressing nothing.
    const auto name = WindowKeyName(args[0]);
    if (!name) throw CommandError("no key is named " + Quoted(args[0]));
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = *name;
    session_.HandleInput(event);
    Frame(0);
}

// Takes the text from the tree dump in the current language, from a hidden node too. A value that
// is not a string prints as an empty line, so the script still gets an answer.
void HeadlessDriver::Text(const Args& args) {
    const Node& node = Match(args[0], false);
    const auto dumped = DumpTree(node, session_.GetLocalization());
    const auto& text = dumped["text"];
    out_ << (text.is_string() ? text.get<std::string>() : std::string()) << "\n";
}

// When several nodes match, 1 means that at least one is shown, because Match prefers a shown one.
// A path that matches nothing is an error, not 0.
void HeadlessDriver::Shown(const Args& args) { out_ << (Match(args[0], false).IsActiveInHierarchy() ? 1 : 0) << "\n"; }

void HeadlessDriver::Scene(const Args&) { out_ << session_.Ui().Scenes().ActiveScene() << "\n"; }

void HeadlessDriver::Pref(const Args& args) {
    const auto value = session_.Prefs().Get(args[0]);
    // The marker tells a key that is not stored from one with an empty value.
    out_ << (value ? SaveTool::RawText(*value) : std::string("<absent>")) << "\n";
}

void HeadlessDriver::Tree(const Args& args) {
    UiRuntime& ui = session_.Ui();
    ui.LayoutNow();
    const Node& node = args.empty() ? ui.Root() : Match(args[0], false);
    // Dumped without indentation, the tree is one line of JSON, which a reader can take with a
    // single read.
    out_ << DumpTree(node, session_.GetLocalization()).dump() << "\n";
}

// Draws the screens as they stand without a Frame, so neither clock moves for a picture. The text
// renderer is first brought to the game's language, which an earlier command may have changed.
void HeadlessDriver::Screenshot(const Args& args) {
    text_.BeginFrame();
    const std::string language = session_.GetLocalization().Language();
    if (text_.Language() != language) text_.SetLanguage(language);
    target_.Render(session_.Ui().Draw());
    if (!target_.SavePng(args[0])) throw CommandError("cannot write the screenshot " + Quoted(args[0]));
}

void HeadlessDriver::Focus(const Args& args) {
    if (args[0] == "lost") {
        session_.OnFocusLost();
    } else if (args[0] == "gained") {
        session_.OnFocusGained();
    } else {
        throw CommandError("focus is \"lost\" or \"gained\", not " + Quoted(args[0]));
    }
}

// Saves at once, then stops the loop through the running_ that Execute returns; the OnQuit at the
// end of Run then has nothing left to do.
void HeadlessDriver::Quit(const Args&) {
    session_.OnQuit();
    running_ = false;
}

}  // namespace dv
