#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace dv {

// The two battery jobs, an upgrade and a removal, share one clock: they last eight hours of
// real time, store their end as date-time text, count as finished at the first redraw at or
// after that end, and a rewarded video halves what is left of them.
namespace timedjob {

// The length of every job, in seconds.
constexpr int waitTime = 28800;
// A job to be finished at once gets an end this far in the past, so that the next redraw,
// whatever its clock drifted since, completes it.
constexpr int finishedAgo = 3600;
// Below this many seconds left a video ends the job instead of halving it.
constexpr int shortestHalving = 60;

// The stored end of a job started now.
std::string EndTextFrom(DateTime now);
// The stored end of a job that is to count as finished.
std::string FinishedEndText(DateTime now);

// Whether a running job (its stored end text not empty) is over. An end that cannot be
// read counts as over: a damaged value must never hold a battery for good.
bool IsOver(std::string_view endText, DateTime now);

// The whole seconds left, 0 once over or when the end cannot be read.
long long SecondsLeft(std::string_view endText, DateTime now);

// The end after a watched video: half of what is left, or finished when under a minute.
std::string HastenedEndText(std::string_view endText, DateTime now);

// The countdown's start: hours, minutes and seconds of what is left, whole days dropped
// (no job lasts a day); 0 when over. The end as read once, or none when it cannot be read.
double CountdownStart(std::optional<DateTime> end, DateTime now);

// "HH:MM:SS", each two digits wide.
std::string CountdownText(double timeLeft);

}  // namespace timedjob
}  // namespace dv
