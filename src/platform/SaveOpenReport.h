#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace dv {

// What the save went through, so a screen can tell the player: at the open, or while
// playing when the file turned out damaged under the game.
struct SaveOpenReport {
    enum class Outcome {
        Opened,
        Created,
        // Set aside (or missing) at the open; the newest good backup took its place.
        RestoredFromBackup,
        // Set aside at the open with no usable backup: a new save.
        StartedFresh,
        // Damaged while playing: set aside and written again from what the game holds,
        // over the newest good backup when there is one. Nothing was lost.
        Rebuilt,
    };
    Outcome outcome = Outcome::Opened;
    std::string message;                 // for the log; empty unless a file was set aside or restored
    std::filesystem::path setAsideAs;    // where the unusable save went
    std::filesystem::path restoredFrom;  // the backup that took its place, empty when none did
    std::optional<DateTime> backupTime;  // when that backup was written, local time
    // One more each time the save is set aside or restored, so a screen tells each once.
    int notices = 0;
};

}  // namespace dv
