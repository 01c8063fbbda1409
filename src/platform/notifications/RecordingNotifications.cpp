/*
 * Counts cancels and initialisations, and empties the matching list of scheduled notifications
 * each time.
 */
#include "platform/notifications/RecordingNotifications.h"

namespace dv {

void RecordingNotifications::Initialise() {
    ++initialisations;
    repeating.clear();
}

void RecordingNotifications::CancelAllScheduled() {
    ++scheduledCancels;
    sent.clear();
}

}  // namespace dv
