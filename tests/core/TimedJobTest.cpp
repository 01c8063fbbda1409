/*
 * Checks the time arithmetic of an eight-hour job whose end is stored as text. Each test works
 * from one fixed moment instead of the real clock, so the expected texts are exact.
 */
#include <gtest/gtest.h>

#include "core/DateTimeText.h"
#include "core/TimedJob.h"

namespace dv {
namespace {

using namespace std::chrono;

const DateTime kNow = DateTime{local_days{year{2024} / 3 / 12} + hours{10}};

// Text of the moment that many seconds after kNow; a negative number gives a past moment.
std::string In(double seconds) { return ToDateTimeText(AddSeconds(kNow, seconds)); }

TEST(TimedJob, StartsEightHoursAheadAndIsOverAtItsEnd) {
    const std::string end = timedjob::EndTextFrom(kNow);
    EXPECT_EQ(end, "03/12/2024 18:00:00");
    // Eight hours are 28800 seconds. The end itself already counts as over, one second earlier
    // does not.
    EXPECT_FALSE(timedjob::IsOver(end, AddSeconds(kNow, 28799)));
    EXPECT_TRUE(timedjob::IsOver(end, AddSeconds(kNow, 28800)));
    EXPECT_DOUBLE_EQ(timedjob::CountdownStart(ParseDateTimeText(end), kNow), 28800);
}

TEST(TimedJob, AnUnreadableEndCountsAsOver) {
    for (const char* text : {"tomorrow", "13/45/2024 10:00:00", "03/12/2024 10:00"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(timedjob::IsOver(text, kNow));
        EXPECT_EQ(timedjob::SecondsLeft(text, kNow), 0);
        // An end that can't be read is hastened like a finished job, to one hour before now.
        EXPECT_EQ(timedjob::HastenedEndText(text, kNow), "03/12/2024 09:00:00");
    }
}

TEST(TimedJob, AVideoHalvesWhatIsLeftOrEndsTheJobUnderAMinute) {
    const struct {
        double left;
        // Exactly 60 seconds are still halved; from 59 down the end moves an hour into the past.
        std::string end;
    } cases[] = {
        {61, In(30)}, {60, In(30)}, {59, In(-3600)}, {0, In(-3600)}, {-500, In(-3600)}, {28800, In(14400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(timedjob::HastenedEndText(In(c.left), kNow), c.end);
    }
}

TEST(TimedJob, TenVideosInARowEndAFullJob) {
    std::string end = timedjob::EndTextFrom(kNow);
    for (int video = 1; video <= 9; ++video) end = timedjob::HastenedEndText(end, kNow);
    // The text holds whole seconds, so fractions are lost on the way: 28800 halves to 225 after
    // seven videos, then to 112 and 56. That is under a minute, so the tenth video ends the job.
    EXPECT_EQ(timedjob::SecondsLeft(end, kNow), 56);
    EXPECT_TRUE(timedjob::IsOver(timedjob::HastenedEndText(end, kNow), kNow));
}

TEST(TimedJob, CountdownShowsHoursMinutesSecondsTwoDigitsWide) {
    const struct {
        // Fractions are cut, not rounded, so 3661.7 shows as 01:01:01, and negative values show as
        // zero.
        double left;
        const char* text;
    } cases[] = {{28800, "08:00:00"}, {3661.7, "01:01:01"}, {59, "00:00:59"}, {0, "00:00:00"}, {-3, "00:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(timedjob::CountdownText(c.left), c.text);
    }
}

}  // namespace
}  // namespace dv
