#pragma once

#include <utility>

namespace dv {

// A player's action is decided and done by one function: asked to test, it only says
// whether the action can be done and at what price; asked to execute, it does it.
// Screens ask in test mode to draw a button and its message, and execute on the press.
enum class ActionMode { Test, Execute };

enum class ActionOutcome {
    Done,            // done, or in test mode: can be done
    NotEnough,       // the price is not held: `lacking` says in what, `shortBy` how much
    MaximumReached,  // nothing left to buy or hire
    Unavailable,     // nothing to do: nothing held, already running, nothing owed
    NotWatched,      // the video was skipped or closed before its end
    NotSaved,        // the save refused it, so nothing changed
};

// What a price is paid in, so a refusal can say what is lacking.
enum class Currency { None, Money, Crystals, Batteries, Bitcoin, WatchPoints };

struct ActionResult {
    ActionOutcome outcome = ActionOutcome::Done;
    // What the action costs, or for a sale what it earns.
    double price = 0;
    // When the price is not held: what it is paid in and how much more is needed.
    Currency lacking = Currency::None;
    double shortBy = 0;

    bool IsDone() const { return outcome == ActionOutcome::Done; }

    // The price against what is held of its currency: done when it is covered (equal is
    // enough), else not enough, short by the difference.
    static ActionResult Paying(double price, double held, Currency currency) {
        if (held >= price) return {ActionOutcome::Done, price};
        return {ActionOutcome::NotEnough, price, currency, price - held};
    }
};

// The result of an action that hands something back (a claimed gift, a drawn set, the
// parts of a price): what the value means when the action is not done is the action's to say.
template <class T>
struct ActionResultOf : ActionResult {
    T value{};

    ActionResultOf() = default;
    ActionResultOf(ActionResult result, T given = T{}) : ActionResult(result), value(std::move(given)) {}
};

}  // namespace dv
