/*
 * Pins down the order of work inside one UI frame and the life of scenes and controllers across
 * frames. Controllers and callbacks append to the fixture's shared log, and the tests compare it
 * with an exact sequence, so a step that moves, repeats or goes missing shows up. Requests such as
 * LoadScene and Defer wait for their own step, while showing and hiding are reported at once. Many
 * tests clear the log between phases to look at one frame alone.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"

namespace dv::test {
namespace {

using ::testing::ElementsAre;
using SceneFrameTest = UiTest;

// Asks for another scene from its Update, and keeps a timer of its own.
class LeavingController : public LogController {
public:
    LeavingController(std::vector<std::string>& log, Scheduler& scheduler, int& timerCalls)
        : LogController(log, "home"), scheduler_(scheduler), timerCalls_(timerCalls) {}
    void Start() override {
        LogController::Start();
        // Track ties the timer to this controller's life. The callback captures this, so a timer
        // that outlived the controller would reach into freed memory.
        Track(scheduler_, scheduler_.Repeat(0.5, 0.5, [this] { ++timerCalls_; }));
    }
    void Update(double delta) override {
        LogController::Update(delta);
        // This merely files a request. The scene, and this controller with it, stays alive until
        // the update step is over.
        GetNode().Runtime()->Scenes().LoadScene("upgrade");
    }

private:
    Scheduler& scheduler_;
    int& timerCalls_;
};

TEST_F(SceneFrameTest, ASceneLoadsAtTheSceneChangeStepAndTakesOnlyItsOwnNodesAlong) {
    int timerCalls = 0;
    ui.TopLayer().CreateChild("Sponsor");
    ui.Scenes().Register("home", [&](Node& root) {
        root.CreateChild("Pulse");
        root.AddController<LeavingController>(log, scheduler, timerCalls);
    });
    ui.Scenes().Register("upgrade", [&](Node& root) {
        log.push_back("build upgrade");
        root.CreateChild("Shop").AddController<LogController>(log, "shop");
    });
    ui.Scenes().LoadScene("home");
    EXPECT_EQ(ui.SceneRoot(), nullptr) << "not before the frame";
    ui.Step();
    Node* pulse = ui.Find("Pulse");
    // Ten seconds is far longer than the test runs, so an empty tween list at the end can't come
    // from the tween finishing.
    ui.GetTweens().Play(Tween::ScaleTo(*pulse, {2, 2}, 10));
    ASSERT_EQ(ui.Scenes().ActiveScene(), "home");
    // There is no start or update yet: the scene is built after those steps of the same frame.
    EXPECT_THAT(log, ElementsAre("home.shown"));

    // The controller asks during the updates; the change comes after them, same frame.
    Frame();
    // The old scene is hidden and destroyed before the new builder runs. The shop controller is
    // shown but, arriving after the updates, has not started.
    EXPECT_THAT(log, ElementsAre("home.shown", "home.start", "home.update", "home.hidden", "home.destroyed",
                                 "build upgrade", "shop.shown"));
    EXPECT_EQ(ui.Scenes().ActiveScene(), "upgrade");
    EXPECT_EQ(ui.Find("Pulse"), nullptr);
    EXPECT_NE(ui.Find("Sponsor"), nullptr);
    EXPECT_EQ(ui.Root().Child(0), ui.SceneRoot());
    EXPECT_EQ(ui.Root().Child(1), &ui.TopLayer()) << "the top layer stays above the scene";

    // Two seconds is well past the timer's first call at 0.5, so a count of 0 means it was
    // cancelled.
    Frame(2);
    EXPECT_EQ(timerCalls, 0) << "the old scene's timer went with it";
    EXPECT_EQ(ui.GetTweens().Count(), 0u) << "and so did the tween on its node";
}

TEST_F(SceneFrameTest, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
    Show("home", [](Node& root) { root.CreateChild("Room"); });
    // An unregistered name is turned down immediately and queues nothing, so the next frame has no
    // change to make.
    EXPECT_FALSE(ui.Scenes().LoadScene("nowhere"));
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
    EXPECT_NE(ui.Find("Room"), nullptr);
}

TEST_F(SceneFrameTest, ControllersStartAllBeforeTheFirstUpdateAndLateOnesWaitAFrame) {
    Show("home", [this](Node& root) {
        Node& parent = root.CreateChild("Parent");
        parent.AddController<LogController>(log, "a");
        Node& child = parent.CreateChild("Child");
        child.AddController<LogController>(log, "b");
        child.CreateChild("Hidden").AddController<LogController>(log, "hidden");
        child.Find("Hidden")->SetActive(false);
    });
    // Showing goes from parent to child. The controller on the inactive node logs nothing.
    EXPECT_THAT(log, ElementsAre("a.shown", "b.shown"));
    log.clear();

    Frame();
    EXPECT_THAT(log, ElementsAre("a.start", "b.start", "a.update", "b.update"));
    log.clear();

    Node* child = ui.Find("Child");
    child->AddController<LogController>(log, "late");
    ui.Find("Hidden")->SetActive(true);
    EXPECT_THAT(log, ElementsAre("late.shown", "hidden.shown"));
    log.clear();
    Frame();
    // Both newcomers were shown as soon as they became visible, but their Start waits for the
    // frame, where it runs ahead of the updates of controllers that started long ago.
    EXPECT_THAT(log, ElementsAre("late.start", "hidden.start", "a.update", "b.update", "late.update", "hidden.update"));
    log.clear();

    ui.Find("Parent")->SetActive(false);
    Frame();
    // Deactivating the parent hides the controllers below it at once. The frame that follows adds
    // no entry, so hidden controllers get no Update.
    EXPECT_THAT(log, ElementsAre("a.hidden", "b.hidden", "late.hidden", "hidden.hidden"));
}

// Adds a logging controller to its node from its first Update.
class Spawner : public Controller {
public:
    explicit Spawner(std::vector<std::string>& log) : log_(log) {}
    void Update(double) override {
        // Without the flag, each Update would add one more controller.
        if (!spawned_) GetNode().AddController<LogController>(log_, "spawned");
        spawned_ = true;
    }

private:
    std::vector<std::string>& log_;
    bool spawned_ = false;
};

TEST_F(SceneFrameTest, AControllerAddedDuringTheUpdatesStartsNextFrame) {
    Show("home", [this](Node& root) { root.AddController<Spawner>(log); });
    // Show's own frame built the scene after its update step, so this is the first frame in which
    // the Spawner updates.
    Frame();
    EXPECT_THAT(log, ElementsAre("spawned.shown"));
    Frame();
    EXPECT_THAT(log, ElementsAre("spawned.shown", "spawned.start", "spawned.update"));
}

// Logs the update step only.
class UpdateLogger : public Controller {
public:
    explicit UpdateLogger(std::vector<std::string>& log) : log_(log) {}
    void Update(double) override { log_.push_back("updates"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(SceneFrameTest, OneFrameRunsItsStepsInTheFixedOrder) {
    // The builder runs twice, since the button loads the same scene again. The entry from the
    // first build is cleared below.
    Show("next", [this](Node& root) {
        log.push_back("scene change");
        Node& button = root.CreateChild("Button");
        button.SetButton([this] {
            log.push_back("input");
            // The handler asks in the order defer, load, destroy, but the calls take effect at
            // their own steps. Only the hiding of Doomed happens on the spot, which puts it
            // between input and updates.
            ui.Defer([this] { log.push_back("deferred"); });
            ui.Scenes().LoadScene("next");
            ui.Find("Doomed")->Destroy();
        });
    });
    // These two live in the top layer so that the scene reload doesn't take them along; Doomed
    // must last until the deletion step.
    ui.TopLayer().CreateChild("Watcher").AddController<UpdateLogger>(log);
    ui.TopLayer().CreateChild("Doomed").AddController<LogController>(log, "doomed");
    Frame();  // both start
    log.clear();

    ui.GetTweens().Play(Tween::Value(0, 1, 1, [this](float) { log.push_back("tweens"); }));
    scheduler.After(0, [this] { log.push_back("timers"); });
    // The coroutine gets the scheduler and the log as parameters instead of captures. The lambda
    // is a temporary, gone before the routine resumes, and captures would be gone with it.
    scheduler.Start([](Scheduler& s, std::vector<std::string>& out) -> Routine {
        co_await s.Wait(0);
        out.push_back("routines");
    }(scheduler, log));
    Pointer(InputEvent::Kind::Press, 640, 360);
    Pointer(InputEvent::Kind::Release, 640, 360);
    Frame();
    EXPECT_THAT(log, ElementsAre("input", "doomed.hidden", "updates", "deferred", "scene change", "timers", "routines",
                                 "tweens", "doomed.destroyed"));
}

TEST_F(SceneFrameTest, IsAnimatingWhileTweensOrFrameCallbacksRun) {
    Node& scene = Show("home", [](Node& root) { root.CreateChild("Icon"); });
    EXPECT_FALSE(ui.IsAnimating());
    // A fade of 0.2 seconds lasts exactly two frames of 0.1.
    ui.GetTweens().Play(Tween::FadeTo(*scene.Find("Icon"), 0, 0.2));
    EXPECT_TRUE(ui.IsAnimating());
    Frame();
    Frame();
    EXPECT_FALSE(ui.IsAnimating());
    const TaskId callback = scheduler.EveryFrame([] {});
    EXPECT_TRUE(ui.IsAnimating());
    // With the frame callback cancelled, the deferred call is the one thing left that can keep the
    // answer true.
    scheduler.Cancel(callback);
    ui.Defer([] {});
    EXPECT_TRUE(ui.IsAnimating()) << "a deferred call needs one more frame";
}

}  // namespace
}  // namespace dv::test
