/*
 * Checks the easing curves and the playback of tweens against values worked out by hand. The
 * fixture shows a scene with one Icon, and Run turns seconds into frames that advance the manual
 * clock and let the runtime step its tweens. A test plays a tween, runs for a stretch of time and
 * reads the node; counters and flags set from OnComplete tell finishing apart from being stopped.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Tween.h"

namespace dv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

TEST(EasingTest, CurvesPassThroughTheirKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad mirrors its halves: 0.25 gives 2 * 0.0625 = 0.125, and 0.75 gives 1 - 0.125 =
    // 0.875. OutBack overshoots 1 on its way and still ends on it. A time past the end, such as
    // 1.5, is clamped to 1.
    for (const Case& c :
         {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.5f, 0.5f}, Case{Ease::InOutQuad, 0.75f, 0.875f},
          Case{Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, Case{Ease::OutBack, 0.5f, 1.0876975f}, Case{Ease::OutCirc, 0, 0},
          Case{Ease::OutBack, 1, 1}, Case{Ease::InOutQuad, 1, 1}, Case{Ease::Linear, 1.5f, 1}})
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
}

class TweenTest : public UiTest {
protected:
    void SetUp() override {
        Node& scene = Show("home", [](Node& root) { root.CreateChild("Icon"); });
        icon = scene.Find("Icon");
    }
    // Whole frames of kFrame seconds.
    void Run(double seconds) {
        // Rounding matters: in doubles 0.3 / 0.1 falls just short of 3, and truncating would lose
        // a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
    }
    Tweens& tweens() { return ui.GetTweens(); }
    Node* icon = nullptr;
};

TEST_F(TweenTest, AScaleReachesItsEndAfterItsDurationAndCompletesOnce) {
    int done = 0;
    tweens().Play(Tween::ScaleTo(*icon, {1.2f, 1.2f}, 0.4).OnComplete([&] { ++done; }));
    Run(0.2);
    // Halfway from 1 to 1.2.
    EXPECT_THAT(icon->Scale().x, FloatNear(1.1f, 1e-5f));
    Run(0.2);
    EXPECT_THAT(icon->Scale().y, FloatNear(1.2f, 1e-5f));
    EXPECT_EQ(done, 1);
    Run(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenTest, EasedMovesAndDelays) {
    icon->SetPosition({100, 300});
    // The way is 700 down, from 300 to -400. After the delay, 0.5 of 2 seconds is t = 0.25, eased
    // to 0.125, which gives 300 - 87.5 = 212.5. At t = 0.5 it is 300 - 350 = -50. MoveYTo leaves x
    // alone.
    tweens().Play(Tween::MoveYTo(*icon, -400, 2).SetEase(Ease::InOutQuad).SetDelay(0.5));
    Run(0.5);
    EXPECT_EQ(icon->Position(), (Vec2{100, 300})) << "still waiting";
    Run(0.5);
    EXPECT_THAT(icon->Position().y, FloatNear(300 - 700 * 0.125f, 1e-3f));
    EXPECT_EQ(icon->Position().x, 100);
    Run(0.5);
    EXPECT_THAT(icon->Position().y, FloatNear(-50, 1e-3f));
    Run(1);
    EXPECT_THAT(icon->Position().y, FloatNear(-400, 1e-3f));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurn) {
    std::vector<std::string> steps;
    // The fade takes 0 to 0.2, the pause lasts until 0.5 and the move until 1.0. The callback
    // takes no time and fires as the fade ends. At 0.7 the move is 0.2 / 0.5 done, so x is 20.
    tweens().Play(Tween::Sequence()
                      .Append(Tween::FadeTo(*icon, 0, 0.2))
                      .AppendCallback([&] { steps.push_back("faded"); })
                      .AppendInterval(0.3)
                      .Append(Tween::MoveTo(*icon, {50, 0}, 0.5))
                      .OnComplete([&] { steps.push_back("done"); }));
    Run(0.2);
    EXPECT_EQ(icon->Opacity(), 0);
    EXPECT_THAT(steps, ElementsAre("faded"));
    Run(0.3);
    EXPECT_THAT(icon->Position().x, FloatNear(0, 1e-3f));
    Run(0.2);
    EXPECT_THAT(icon->Position().x, FloatNear(20, 1e-3f));
    Run(0.3);
    EXPECT_THAT(steps, ElementsAre("faded", "done"));
}

TEST_F(TweenTest, YoyoLoopsGrowAndShrinkForeverAndRestartLoopsCount) {
    // A loop count of -1 never ends. Yoyo turns round on every second leg: at 0.8 it is 0.3 into
    // the way back, 1.2 - 0.2 * 0.6 = 1.08, and at 1.3 it is growing again, 1 + 0.2 * 0.6 = 1.12.
    tweens().Play(Tween::ScaleTo(*icon, {1.2f, 1.2f}, 0.5).SetLoops(-1, LoopType::Yoyo));
    Node& other = icon->Parent()->CreateChild("Other");
    int done = 0;
    // Three loops end at 1.5, and OnComplete fires once after the last, not per loop. At 1.3 the
    // third loop is 0.6 done, so the opacity is 0.4.
    tweens().Play(Tween::FadeTo(other, 0, 0.5).SetLoops(3).OnComplete([&] { ++done; }));
    struct Case {
        double at;
        float scale;
    };
    double now = 0;
    for (const Case& c : {Case{0.5, 1.2f}, Case{0.8, 1.08f}, Case{1.0, 1.0f}, Case{1.3, 1.12f}, Case{10.0, 1.0f}}) {
        Run(c.at - now);
        now = c.at;
        EXPECT_THAT(icon->Scale().x, FloatNear(c.scale, 1e-4f)) << "at " << c.at;
        if (c.at == 1.3) {
            EXPECT_THAT(other.Opacity(), FloatNear(0.4f, 1e-4f)) << "third loop from the start";
        }
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().Count(), 1u) << "only the endless pulse is left";
}

TEST_F(TweenTest, KillAllStopsEveryTweenWhereItIsWithoutCompleting) {
    bool done = false;
    tweens().Play(Tween::FadeTo(*icon, 0, 1).OnComplete([&] { done = true; }));
    tweens().Play(Tween::Sequence().AppendInterval(1).AppendCallback([&] { done = true; }));
    Run(0.5);
    tweens().KillAll();
    // Long enough for both tweens to have completed, had they survived.
    Run(1);
    EXPECT_THAT(icon->Opacity(), FloatNear(0.5f, 1e-5f));
    EXPECT_FALSE(done);
    EXPECT_FALSE(tweens().IsAnimating());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatNodesTweens) {
    Node& other = icon->Parent()->CreateChild("Other");
    // The sequence has no target of its own; Kill finds it through the fade inside it.
    const TweenId mine = tweens().Play(Tween::Sequence().Append(Tween::FadeTo(*icon, 0, 1)));
    const TweenId theirs = tweens().Play(Tween::FadeTo(other, 0, 1));
    tweens().Kill(*icon);
    EXPECT_FALSE(tweens().IsPlaying(mine));
    EXPECT_TRUE(tweens().IsPlaying(theirs));
}

TEST_F(TweenTest, TweensOnDestroyedNodesStopSafely) {
    bool done = false;
    int applied = 0;
    tweens().Play(Tween::ScaleTo(*icon, {2, 2}, 1).OnComplete([&] { done = true; }));
    tweens().Play(Tween::Sequence().AppendInterval(0.5).Append(Tween::FadeTo(*icon, 0, 1)));
    // A Value tween touches no node by itself, so SetTarget is what ties it to the icon's life.
    tweens().Play(Tween::Value(0, 1, 1, [&](float) { ++applied; }).SetTarget(*icon));
    // Still waiting out its delay when the node goes: it goes too, not when the wait ends.
    tweens().Play(Tween::ScaleTo(*icon, {2, 2}, 1).SetDelay(5).SetLoops(-1, LoopType::Yoyo));
    icon->Destroy();
    Run(2);
    EXPECT_FALSE(done);
    EXPECT_LE(applied, 1) << "at most the frame before the node was freed";
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenTest, ATweenPlayedFromACompletionStartsNextFrame) {
    // The second fade gets no time from the frame that started it: the opacity is still 0.5 after
    // that frame, then halfway to 0 after the next.
    tweens().Play(Tween::FadeTo(*icon, 0.5f, 0.1).OnComplete([&] { tweens().Play(Tween::FadeTo(*icon, 0, 0.2)); }));
    Run(0.1);
    EXPECT_THAT(icon->Opacity(), FloatNear(0.5f, 1e-5f));
    Run(0.1);
    EXPECT_THAT(icon->Opacity(), FloatNear(0.25f, 1e-5f));
}

TEST_F(TweenTest, PopupFadeInShowsTheNodeAndDeceleratesToFull) {
    icon->SetActive(false);
    PopupFadeIn(*icon, 0.75f, 1, 0.3f);
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_EQ(icon->Opacity(), 0.75f);
    Frame(0.15);
    // Halfway in time, OutCirc is already at about 0.866, so the opacity is about 0.967.
    EXPECT_THAT(icon->Opacity(), FloatNear(0.75f + 0.25f * std::sqrt(0.75f), 1e-5f));
    Frame(0.15);
    EXPECT_EQ(icon->Opacity(), 1);

    // A node outside a runtime has no tweens to play on, so it takes the final opacity
    // immediately.
    Node detached("Loose");
    detached.SetActive(false);
    PopupFadeIn(detached, 0, 0.8f, 1);
    EXPECT_TRUE(detached.IsActiveSelf());
    EXPECT_EQ(detached.Opacity(), 0.8f);
}

}  // namespace
}  // namespace dv::test
