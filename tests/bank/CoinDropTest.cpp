/*
 * Drops coins into the home scene's emitter and checks where they fall, how they thin out and how
 * their nodes are reused. The fixture sets up coin 5 and loads the scene; a test then sets the
 * touch, calls DropCoin with an amount, a coin id and a tapper (0 for the finger, 1 and up for
 * workers), and reads the children of the Emitter node. Time moves only through Frame, so drops
 * made without a frame between them all stand at their starts. Canvas rects count from the top
 * left corner, coin positions from the screen's centre, and CoinRect turns the second into the
 * first.
 */
#include "BankFixture.h"
#include "mining/screens/CoinController.h"
#include "mining/screens/EmitterController.h"
#include "shell/HomeScene.h"

namespace dv::test {
namespace {

// The window of the room's picture, its curtains and sill.
constexpr RectF kWindow{468, 98, 344, 202};

// The comparisons are strict, so rects that merely share an edge do not intersect: a coin may
// touch a label's border.
bool Intersect(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges may coincide here, so a coin lying exactly along the room's border still counts as inside.
bool Inside(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A coin's rect on the canvas with its centre at `centre`, placed from the screen's centre.
RectF CoinRect(Vec2 centre) {
    // The canvas is 1280 by 720, so a centre of (0, 0) becomes (640, 360), and half the coin's
    // size is taken off to reach its top left corner.
    return {centre.x + 640 - CoinController::kWidth / 2, centre.y + 360 - CoinController::kHeight / 2,
            CoinController::kWidth, CoinController::kHeight};
}

class CoinDrops : public BankTest {
protected:
    CoinDrops() {
        Hold(5, 0);
        Load("home");
    }
    // A landed coin stays a child of the emitter but turns inactive, so Pool counts the nodes ever
    // made and Falling those now on screen.
    int Pool() { return CountChildren("Emitter", false); }
    int Falling() { return CountChildren("Emitter", true); }
    Node& CoinAt(std::size_t index) { return *Get("Emitter").Child(index); }
    // Coins come in child order, which is also drop order as long as the emitter started idle and
    // fills its nodes from the first.
    std::vector<Node*> Shown() {
        std::vector<Node*> shown;
        for (Node* coin : Get("Emitter").Children())
            if (coin->IsActiveSelf()) shown.push_back(coin);
        return shown;
    }
    // Between the side cards, under the top bar and above the navigation.
    RectF FreeRoom() {
        // Rects are read after a layout, since they are worked out there.
        ui.LayoutNow();
        const RectF& coins = Get(HomeScene::kCryptaPanel).CanvasRect();
        const RectF& boost = Get(HomeScene::kBoostButton).CanvasRect();
        const RectF& nav = Get(HomeScene::kNavBar).CanvasRect();
        const float top = Get("TopBar").CanvasRect().y + Get("TopBar").CanvasRect().h;
        // The width runs from the coin panel's right edge to the boost button's left edge, the
        // height from the bar's bottom to the navigation's top.
        return {coins.x + coins.w, top, boost.x - coins.x - coins.w, nav.y - top};
    }
    std::vector<RectF> TapLabels() {
        ui.LayoutNow();
        return {Get("MiningButtonLeft/Pad/Text").CanvasRect(), Get("MiningButtonRight/Pad/Text").CanvasRect()};
    }
};

// Coins beyond the crowd limit, and coins dropped on one another, are gone after the short
// thinning time, while the others keep full opacity.
TEST_F(CoinDrops, ManyCoinsOnScreenFadeFasterThanFew) {
    ui.LayoutNow();
    struct Case {
        const char* what;
        int taps;
        float spacing;
        std::size_t stillShown;
    };
    // The crowd limit is met by six coins 70 apart, which all stay; twelve such coins, from x 320
    // to 1090, are cut back to the limit. Five taps on one spot leave a single coin, though five
    // is below the limit.
    for (const Case& c :
         {Case{"a few apart", 2, 70, 2}, Case{"a crowd's worth apart", EmitterController::kCrowd, 70, 6},
          Case{"more than a crowd apart", 12, 70, EmitterController::kCrowd},
          Case{"quick taps on one spot", 5, 0, 1}}) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.taps; ++i) {
            Engine().SetTouch({320 + c.spacing * static_cast<float>(i), 500}, true);
            Engine().DropCoin(1, 5, 0);
        }
        // Slightly longer than the thinning time, so the surplus coins have finished fading, yet
        // short of a full fall.
        Frame(EmitterController::kThinSeconds + 0.05);
        EXPECT_EQ(Shown().size(), c.stillShown);
        for (Node* coin : Shown()) EXPECT_EQ(coin->Opacity(), 1) << "the rest still fall in full";
        // Lands the remaining coins, so the next case starts with none on screen.
        Frame(EmitterController::kFallSeconds);
        EXPECT_TRUE(Shown().empty());
    }
}

// Wherever a drop is asked for, even right on a label, the coin must be placed and must fall clear
// of both labels.
TEST_F(CoinDrops, NoCoinCoversTheTapLabels) {
    const std::vector<RectF> labels = TapLabels();
    struct Case {
        const char* what;
        TouchPoint touch;
        bool finger;
        double amount;
    };
    const RectF& left = labels[0];
    const RectF& right = labels[1];
    for (const Case& c : {
             Case{"the left label's middle", {left.x + left.w / 2, left.y + left.h / 2}, true, 1},
             Case{"the right label's top", {right.x + 4, right.y + 1}, true, 1},
             Case{"just above the left label", {left.x + left.w / 2, left.y - 20}, true, 1},
             Case{"the pad's rim under the label", {right.x + right.w / 2, right.y + right.h + 10}, true, 0},
             Case{"a worker's draw", {}, false, 1},
             Case{"a worker's empty draw", {}, false, 0},
         }) {
        SCOPED_TRACE(c.what);
        // Worker coins get random places, so one drop would prove little; twenty give the rule
        // many chances to fail.
        for (int i = 0; i < 20; ++i) {
            Engine().SetTouch(c.touch, c.finger);
            Engine().DropCoin(c.amount, 5, c.finger ? 0 : 1);
            // The steps add up: the coin is checked at its start, after half a second and after
            // one and a half. Coins take about two seconds to land, so earlier drops are still
            // falling when the next comes and are checked with it.
            for (double step : {0.0, 0.5, 1.0}) {
                Frame(step);
                ui.LayoutNow();
                for (Node* coin : Shown())
                    for (const RectF& label : labels) EXPECT_FALSE(Intersect(coin->CanvasRect(), label));
            }
        }
        Frame(EmitterController::kFallSeconds);
    }
}

// A worker's coin must stay clear for its whole fall, not just at its start, and must not land on
// another coin's number while few are shown.
TEST_F(CoinDrops, WorkerCoinsFallInsideTheFreeRoom) {
    const RectF room = FreeRoom();
    std::vector<RectF> clear = TapLabels();
    clear.push_back(kWindow);
    for (const char* pad : {"MiningButtonLeft/Pad", "MiningButtonRight/Pad"}) clear.push_back(Get(pad).CanvasRect());
    const auto expectClear = [&](Vec2 start) {
        const RectF from = CoinRect(start);
        const RectF to = CoinRect({start.x, start.y + EmitterController::kWorkerFall});
        // The fall is straight down, so the start and end rects joined cover everything the coin
        // passes: one coin wide, and a worker's fall plus one coin high.
        const RectF path{from.x, from.y, from.w, to.y + to.h - from.y};
        bool clearOfAll = Inside(path, room);
        for (const RectF& rect : clear) clearOfAll = clearOfAll && !Intersect(path, rect);
        EXPECT_TRUE(clearOfAll) << "a drop from " << path.x << "," << path.y;
        // Returned so that the caller's assertion can end the test at the first bad drop instead
        // of repeating the failure for later ones.
        return clearOfAll;
    };
    // Fixed seeds give different places that are the same on each run; the trace names the seed
    // that failed.
    for (std::uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        tp.random = Mt19937Random(seed);
        for (int i = 0; i < 60; ++i) {
            // The finger rests at (640, 200), inside the window's picture. A worker's coin that
            // followed the touch would break the check below.
            Engine().SetTouch({640, 200}, true);
            Engine().DropCoin(1, 5, 1 + i % 3);
            // No time passes between the drops: every coin shown is still where it started.
            for (Node* coin : Shown()) ASSERT_TRUE(expectClear(coin->Position()));
            // Beyond the crowd limit there is no demand for spacing, so the overlap check is
            // skipped.
            if (Shown().size() > EmitterController::kCrowd) continue;
            const std::vector<Node*> shown = Shown();
            const Vec2 newest = shown.back()->Position();
            for (std::size_t older = 0; older + 1 < shown.size(); ++older) {
                const Vec2 at = shown[older]->Position();
                // Two centres are too close only when they are near both ways: less than half a
                // width and less than half a height apart. Coins side by side or one above the
                // other pass.
                EXPECT_FALSE(std::abs(at.x - newest.x) < CoinController::kWidth / 2 &&
                             std::abs(at.y - newest.y) < CoinController::kHeight / 2)
                    << "a worker's coin hides another's label";
            }
        }
        // Lands the coins of this seed, so that the next fills the nodes from the first again and
        // the last one shown is the newest.
        Frame(EmitterController::kFallSeconds + 0.1);
    }
}

// Empty draws by different workers share one small, faint mark, which is apart from the falling
// coins and lives shorter.
TEST_F(CoinDrops, EmptyDrawsDoNotPileUp) {
    for (int i = 0; i < 10; ++i) Engine().DropCoin(0, -1, 1 + i % 2);
    ASSERT_EQ(Shown().size(), 1u) << "one small mark, moved by each empty draw";
    EXPECT_EQ(Shown()[0]->Scale().x, EmitterController::kEmptyScale);
    EXPECT_LT(Shown()[0]->Opacity(), 1);

    Engine().DropCoin(1, 5, 1);
    Engine().DropCoin(0, -1, 1);
    Engine().DropCoin(2, 5, 1);
    // Two coins and the mark: the second coin does not take over the mark's node, nor the mark the
    // first coin's.
    EXPECT_EQ(Shown().size(), 3u) << "an empty draw never takes a falling coin's place";
    Frame(EmitterController::kEmptySeconds + 0.05);
    EXPECT_EQ(Shown().size(), 2u) << "the mark fades long before the coins land";
}

// The emitter looks for an idle node before it makes a new one, so the pool's size is the largest
// number of coins that fell at once.
TEST_F(CoinDrops, LandedCoinsAreReusedAndTheirPoolOnlyGrowsWhenAllAreFalling) {
    for (int i = 0; i < 3; ++i) Engine().DropCoin(1.5, 5, 0);
    EXPECT_EQ(Pool(), 3);
    EXPECT_EQ(Falling(), 3);
    Frame(1);
    EXPECT_EQ(Falling(), 3) << "two seconds to fall";
    Frame(1.1);
    EXPECT_EQ(Falling(), 0);

    Engine().DropCoin(2, 5, 0);
    Engine().DropCoin(0, -1, 0);
    // Two of the three landed nodes are taken again, in child order, and the third stays idle.
    EXPECT_EQ(Pool(), 3);
    EXPECT_TRUE(CoinAt(0).IsActiveSelf());
    EXPECT_TRUE(CoinAt(1).IsActiveSelf());
    EXPECT_FALSE(CoinAt(2).IsActiveSelf());

    for (int i = 0; i < 10; ++i) Engine().DropCoin(1, 5, 0);
    // Of the ten drops one takes the idle node and nine need new ones: 3 + 9 = 12 nodes, and 2 +
    // 10 = 12 falling.
    EXPECT_EQ(Pool(), 12);
    EXPECT_EQ(Falling(), 12);
}

TEST_F(CoinDrops, AnEmptyDrawFallsAsTheEmptyCoin) {
    Engine().DropCoin(2.5, 5, 0);
    EXPECT_EQ(ShownText(*CoinAt(0).Find("Text")->GetText(), texts), "2.5");
    EXPECT_EQ(CoinAt(0).Find("Image")->GetImage()->resource, "Images/Crypta/coin_" + Coin(5).GetCode());
    // Lets the coin land, so the empty draw below gets the same node and has to replace its text,
    // picture and coin id.
    Frame(2.1);

    Engine().DropCoin(0, -1, 0);
    Node& empty = CoinAt(0);
    EXPECT_EQ(ShownText(*empty.Find("Text")->GetText(), texts), "en:empty");
    EXPECT_EQ(empty.Find("Image")->GetImage()->resource, "Images/Crypta/coin_empty");
    EXPECT_EQ(empty.GetController<CoinController>()->GetCryptaId(), -1);
}

TEST_F(CoinDrops, AFingerTapDropsAtTheTapAndAWorkerInTheRoomAnyway) {
    ui.LayoutNow();
    Engine().SetTouch({300, 500}, true);
    Engine().DropCoin(1, 5, 0);
    // The tap at (300, 500) becomes (-340, 140) once measured from the centre.
    EXPECT_EQ(CoinAt(0).Position(), (Vec2{300 - 640, 500 - 360}));

    Engine().DropCoin(1, 5, 2);
    // The touch is still down at the same spot, but tapper 2 is a worker and gets a place of its
    // own.
    EXPECT_NE(CoinAt(1).Position(), CoinAt(0).Position());

    Frame(2.1);
    // A landed coin is hidden but keeps its last position, so the end of the fall can still be
    // read from it.
    EXPECT_EQ(CoinAt(0).Position().y, EmitterController::kLandY);
}

TEST_F(CoinDrops, AFallingCoinDoesNotCatchTheNextTap) {
    ui.LayoutNow();
    const Node& pad = Get("MiningButtonLeft/Pad");
    const float x = pad.CanvasRect().x + pad.CanvasRect().w / 2;
    const float y = pad.CanvasRect().y + pad.CanvasRect().h / 2;
    Engine().SetTouch({x, y}, true);
    Engine().DropCoin(1, 5, 0);
    // Laid out again after the drop, so the press is tried with the new coin in its place.
    ui.LayoutNow();
    EXPECT_TRUE(ui.Press(x, y)) << "the mining button below the coin takes the tap";
}

}  // namespace
}  // namespace dv::test
