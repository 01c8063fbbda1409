#pragma once

namespace dv {

// A player's action is decided and done by one function: asked to test, it only says
// whether the action can be done and at what price; asked to execute, it does it.
// Screens ask in test mode to draw a button and its message, and execute on the press.
enum class ActionMode { Test, Execute };

enum class ActionOutcome {
    Done,            // done, or in test mode: can be done
    NotEnoughMoney,
    MaximumReached,  // nothing left to buy or hire
    Unavailable,     // nothing to do: nothing held, already running, nothing owed
    NotSaved,        // the save refused it, so nothing changed
};

struct ActionResult {
    ActionOutcome outcome = ActionOutcome::Done;
    // What the action costs, or for a sale what it earns.
    double price = 0;

    bool IsDone() const { return outcome == ActionOutcome::Done; }
};

}  // namespace dv
