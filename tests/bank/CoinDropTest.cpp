#include "BankFixture.h"
#include "mining/screens/CoinController.h"
#include "mining/screens/EmitterController.h"

namespace dv::test {
namespace {

class CoinDrops : public BankTest {
protected:
    CoinDrops() {
        Hold(5, 0);
        Load("home");
    }
    int Pool() { return CountChildren("Emitter", false); }
    int Falling() { return CountChildren("Emitter", true); }
    Node& CoinAt(std::size_t index) { return *Get("Emitter").Child(index); }
};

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
    EXPECT_EQ(Pool(), 3);
    EXPECT_TRUE(CoinAt(0).IsActiveSelf());
    EXPECT_TRUE(CoinAt(1).IsActiveSelf());
    EXPECT_FALSE(CoinAt(2).IsActiveSelf());

    for (int i = 0; i < 10; ++i) Engine().DropCoin(1, 5, 0);
    EXPECT_EQ(Pool(), 12);
    EXPECT_EQ(Falling(), 12);
}

TEST_F(CoinDrops, AnEmptyDrawFallsAsTheEmptyCoin) {
    Engine().DropCoin(2.5, 5, 0);
    EXPECT_EQ(ShownText(*CoinAt(0).Find("Text")->GetText(), texts), "2.5");
    EXPECT_EQ(CoinAt(0).Find("Image")->GetImage()->resource, "Images/Crypta/coin_" + Coin(5).GetCode());
    Frame(2.1);

    Engine().DropCoin(0, -1, 0);
    Node& empty = CoinAt(0);
    EXPECT_EQ(ShownText(*empty.Find("Text")->GetText(), texts), "en:empty");
    EXPECT_EQ(empty.Find("Image")->GetImage()->resource, "Images/Crypta/coin_empty");
    EXPECT_EQ(empty.GetController<CoinController>()->GetCryptaId(), -1);
}

TEST_F(CoinDrops, AFingerTapDropsAtTheTapAndAWorkerFromTheTopAnyway) {
    ui.LayoutNow();
    Engine().SetTouch({300, 500}, true);
    Engine().DropCoin(1, 5, 0);
    EXPECT_EQ(CoinAt(0).Position(), (Vec2{300 - 640, 500 - 360}));

    Engine().DropCoin(1, 5, 2);
    const Vec2 start = CoinAt(1).Position();
    EXPECT_EQ(start.y, EmitterController::kStartY);
    EXPECT_GE(start.x, -640);
    EXPECT_LE(start.x, 639);

    Frame(2.1);
    EXPECT_EQ(CoinAt(0).Position().y, EmitterController::kLandY);
}

TEST_F(CoinDrops, AFallingCoinDoesNotCatchTheNextTap) {
    ui.LayoutNow();
    const Node& pad = Get("MiningButtonLeft/Pad");
    const float x = pad.CanvasRect().x + pad.CanvasRect().w / 2;
    const float y = pad.CanvasRect().y + pad.CanvasRect().h / 2;
    Engine().SetTouch({x, y}, true);
    Engine().DropCoin(1, 5, 0);
    ui.LayoutNow();
    EXPECT_TRUE(ui.Press(x, y)) << "the mining button below the coin takes the tap";
}

}  // namespace
}  // namespace dv::test
