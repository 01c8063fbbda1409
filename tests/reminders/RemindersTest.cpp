/*
 * Checks what two separate senders leave behind when the player goes away and comes back.
 * NotificationSchedulerController sends repeating reminders, NotificationManagerOld sends single
 * ones where channels exist. ReminderGame builds a game on a chosen save whose notifications are
 * only recorded. The tests move the clock to a departure, report the loss of focus and compare the
 * recorded notices; reporting the return must empty them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataController.h"
#include "notifications/NotificationManagerOld.h"
#include "notifications/NotificationSchedulerController.h"
#include "notifications/ReminderSwitches.h"
#include "platform/notifications/RecordingNotifications.h"
#include "support/TaggedLocalization.h"
#include "support/TestPlatform.h"

namespace dv::test {

namespace {

using namespace std::chrono;

// All times lie on the same local day, so the expected delays can be worked out from the clock
// time alone.
DateTime At(int hour, int minute, int second = 0) {
    return DateTime{local_days{year{2024} / 3 / 12} + hours{hour} + minutes{minute} + seconds{second}};
}

// Three workers give {"Items":[0,0,0]}, and none give an empty list.
std::string Workers(int count) {
    std::string list = "{\"Items\":[";
    for (int i = 0; i < count; ++i) list += i ? ",0" : "0";
    return list + "]}";
}

// A game with `workers` hired and the reminder switches `off` stored as off, over recording notifications.
struct ReminderGame {
    // The workers are saved before the game is built, so it starts with them. The switches come
    // after it, because they are stored through the game's own data controller.
    ReminderGame(int workers, std::vector<int> off, bool channels = false) : notices(channels) {
        tp.prefs.SetString("workerminingdatalist", Workers(workers));
        game = std::make_unique<Game>(Platform{tp.prefs, tp.clock, tp.random, tp.scheduler, tp.device, texts, nullptr,
                                               nullptr, nullptr, &notices, &notices});
        for (int id : off) ReminderSwitches::SwitchNotificationToggle(game->Parts().gameDataController, id, false);
    }
    // The game is declared last and so is destroyed first, while the parts it was built on still
    // exist.
    TestPlatform tp;
    TaggedLocalization texts;
    RecordingNotifications notices;
    std::unique_ptr<Game> game;
};

struct Departure {
    const char* name;
    DateTime leftAt;
    int workers;
    std::vector<int> off;
    // Kind -> hours from leaving to the first delivery, in the order sent.
    std::vector<std::pair<std::string, double>> sent;
};

// Leaving at 09:30, 24.5 hours lead to 10:00 the next day, 27.5 to 13:00 and 33.5 to 19:00; the
// weekly one comes at 19:00 seven days later. Leaving at 20:00 shortens the delays but keeps these
// hours. Offline mining needs a fourth worker and comes at 15:00. The weekly reminder remains with
// all four switches off.
TEST(ReminderScheduler, LeavingSchedulesTheNextDaysRemindersThatAreOn) {
    const double week = 7 * 24;
    const std::vector<Departure> cases{
        {"09:30, three workers",
         At(9, 30),
         3,
         {},
         {{"morning", 24.5}, {"afternoon", 27.5}, {"evening", 33.5}, {"weekly", week + 9.5}}},
        {"20:00, four workers",
         At(20, 0),
         4,
         {},
         {{"offline-mining", 19}, {"morning", 14}, {"afternoon", 17}, {"evening", 23}, {"weekly", week - 1}}},
        {"four workers, offline mining and evening off",
         At(9, 30),
         4,
         {1, 4},
         {{"morning", 24.5}, {"afternoon", 27.5}, {"weekly", week + 9.5}}},
        {"all four off", At(0, 0), 5, {1, 2, 3, 4}, {{"weekly", week + 19}}},
    };
    for (const Departure& c : cases) {
        SCOPED_TRACE(c.name);
        ReminderGame g(c.workers, c.off);
        g.tp.clock.Advance(SecondsBetween(g.tp.clock.Now(), c.leftAt));
        g.game->Parts().notificationSchedulerController.OnFocusLost();
        std::vector<std::pair<std::string, double>> sent;
        for (const RepeatingNotification& n : g.notices.repeating) {
            // The delays are whole or half hours, so the division is exact and the doubles can be
            // compared for equality.
            sent.emplace_back(n.kind, n.delaySeconds / 3600);
            EXPECT_EQ(n.repeatSeconds, 24 * 3600);
            EXPECT_EQ(n.smallIcon, "icon_0");
            EXPECT_EQ(n.largeIcon, "icon_1");
            EXPECT_EQ(n.data, "App is opened from Notification");
        }
        EXPECT_EQ(sent, c.sent);
    }
}

TEST(ReminderScheduler, TextsAreTranslatedAndAReturnClearsEverything) {
    ReminderGame g(4, {});
    // The language changes after the game was built, so the texts must be looked up at the
    // departure. The tag in front shows which language was used.
    g.texts.SetLanguage("ja");
    g.game->Parts().notificationSchedulerController.OnFocusLost();
    ASSERT_FALSE(g.notices.repeating.empty());
    // With four workers the offline reminder is sent first, so it is entry 0.
    EXPECT_EQ(g.notices.repeating[0].title, "ja:OFFLINE_TITLE");
    EXPECT_EQ(g.notices.repeating[0].text, "ja:OFFLINE_DESC");
    // A second departure, as the game ends after losing focus, schedules nothing twice.
    g.game->Parts().notificationSchedulerController.OnFocusLost();
    // Four daily reminders and the weekly one make five; a second set on top would make ten.
    EXPECT_EQ(g.notices.repeating.size(), 5u);
    g.game->Parts().notificationSchedulerController.OnFocusGained();
    EXPECT_TRUE(g.notices.repeating.empty());
    g.game->Parts().notificationSchedulerController.OnFocusLost();
    EXPECT_EQ(g.notices.repeating.size(), 5u);
}

// The limit is strict. At 23:00 midnight is exactly 3600 s ahead and the energy notice is left
// out; at 22:59:59 it is 3601 s ahead and goes out. With three workers it is missing even at
// 10:00.
TEST(OldNotificationManager, SendsOnlyWhatIsMoreThanAnHourAheadWhereChannelsExist) {
    struct Case {
        const char* name;
        DateTime leftAt;
        int workers;
        std::vector<std::string> data;
    };
    const std::vector<Case> cases{
        {"an hour before midnight",
         At(23, 0),
         4,
         {"notification_morning_reminder", "notification_afternoon_reminder", "notification_evening_reminder"}},
        {"a second more than an hour before",
         At(22, 59, 59),
         4,
         {"notification_full_energy", "notification_morning_reminder", "notification_afternoon_reminder",
          "notification_evening_reminder"}},
        {"three workers",
         At(10, 0),
         3,
         {"notification_morning_reminder", "notification_afternoon_reminder", "notification_evening_reminder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReminderGame g(c.workers, {}, /*channels=*/true);
        // Start comes before the departure and registers the two channels.
        g.game->Parts().notificationManagerOld.Start();
        EXPECT_EQ(g.notices.channels.size(), 2u);
        g.tp.clock.Advance(SecondsBetween(g.tp.clock.Now(), c.leftAt));
        g.game->Parts().notificationManagerOld.OnFocusChanged(false);
        std::vector<std::string> data;
        for (const ServiceNotification& n : g.notices.sent) data.push_back(n.data);
        EXPECT_EQ(data, c.data);
        g.game->Parts().notificationManagerOld.OnFocusChanged(true);
        EXPECT_TRUE(g.notices.sent.empty());
    }
}

// Without channels nothing is sent on leaving. What remains is the callback, heard once if a
// notification opened the game and not at all otherwise.
TEST(OldNotificationManager, OnTheDesktopItOnlyTellsAStartFromANotification) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened from a notification" : "started by the player");
        ReminderGame g(4, {});
        if (opened) g.notices.opening = "morning";
        int heard = 0;
        // Set before Start, as the callback is expected to have run by the checks below and no
        // later step triggers it.
        g.game->Parts().notificationManagerOld.SetOnStartWithNotification([&heard] { ++heard; });
        g.game->Parts().notificationManagerOld.Start();
        g.game->Parts().notificationManagerOld.OnFocusChanged(false);
        EXPECT_TRUE(g.notices.sent.empty());
        EXPECT_TRUE(g.notices.channels.empty());
        EXPECT_EQ(g.game->Parts().notificationManagerOld.AppStartedWithNotification(), opened);
        EXPECT_EQ(heard, opened ? 1 : 0);
    }
}

TEST(OldNotificationManager, TheStartSwitchesRemindersOnOnlyBeforeThePlayerChose) {
    ReminderGame g(0, {});
    g.game->Parts().notificationManagerOld.Start();
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(g.tp.prefs.GetInt("eveningreminder", -1), 1);
    ReminderSwitches::SwitchNotificationToggle(g.game->Parts().gameDataController, 4, false);
    // A second manager over the same stored settings plays the part of the next launch. Its Start
    // must leave the player's 0 alone, although the first Start wrote a 1.
    NotificationManagerOld again(g.game->Parts().gameDataController, g.tp.prefs, g.tp.clock, g.texts, &g.notices);
    again.Start();
    EXPECT_EQ(g.tp.prefs.GetInt("eveningreminder", -1), 0);
}

}  // namespace

}  // namespace dv::test
