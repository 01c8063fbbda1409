/*
 * Checks which of the player's items stand as pictures in the room and how a newly bought one
 * fades in. The room gets its content from the list of owned items and from the one-shot scene
 * parameter "showItem", so both have to be set before the scene loads. The tests then read the
 * active pictures and the alpha of their images.
 */
#include <set>

#include "ShopFixture.h"
#include "core/Scenes.h"
#include "items/screens/RoomItemController.h"
#include "items/screens/RoomItemListController.h"

namespace dv::test {
namespace {

class Room : public ShopTest {
protected:
    Room() {
        ui.Scenes().Register("room", [this](Node& root) {
            RoomItemListController::Build(root.CreateChild("Room"), game.Parts().gameDataController,
                                          game.Parts().scenes);
        });
    }
    // The item indexes whose pictures stand in the room now.
    std::set<int> ShownItems() {
        std::set<int> shown;
        // Children without an item controller are passed over, and so are pictures that exist but
        // are inactive.
        for (Node* picture : Get("Room").Children())
            if (auto* item = picture->GetController<RoomItemController>(); item && picture->IsActiveInHierarchy())
                shown.insert(item->GetIndex());
        return shown;
    }
    std::uint8_t Alpha(const std::string& path) { return Get(path).GetImage()->color.a; }
    void BuyAndShow(int item) {
        Own(0, {item});
        // Sets the parameter that the shop leaves behind after a purchase; the load that follows
        // uses it up.
        game.Parts().scenes.setParam("showItem", item);
        Load("room");
    }
};

TEST_F(Room, EachKindShowsOnlyItsBestOwnedMember) {
    struct Case {
        const char* name;
        std::initializer_list<int> owned;
        std::set<int> shown;
    };
    // Item 1 belongs to every game and therefore appears in each row. In the last row the pairs
    // are 2 and 31, 6 and 42, 17 and 39, 15 and 45, and the higher of each is shown.
    const Case cases[] = {
        {"new game", {}, {1}},
        {"two computers", {2, 9}, {1, 9}},
        {"speakers beside a plain item", {6, 10}, {1, 6, 10}},
        {"every kind twice", {2, 31, 6, 42, 17, 39, 15, 45}, {1, 31, 42, 39, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same game serves all cases, so the player's saved items are removed first; otherwise
        // the items of an earlier row would still count.
        tp.prefs.Delete("purchaseditemlist0");
        Own(0, c.owned);
        Load("room");
        EXPECT_EQ(ShownItems(), c.shown);
    }
}

TEST_F(Room, ANewComputerReplacesTheOldOneFadingInOverOneSecond) {
    Own(0, {2, 9});
    BuyAndShow(16);
    EXPECT_EQ(ShownItems(), (std::set<int>{1, 16}));
    EXPECT_EQ(game.Parts().scenes.getParam("showItem"), -1) << "the fade is one-shot";
    EXPECT_LT(Alpha("RoomItem_16/Image"), 20);
    Frame(0.5);
    EXPECT_NEAR(Alpha("RoomItem_16/Image"), 128, 20);
    // 0.5 + 0.6 is more than the one second of the fade, so the alpha must have stopped at 255.
    Frame(0.6);
    Frame(0.1);
    EXPECT_EQ(Alpha("RoomItem_16/Image"), 255);
    EXPECT_EQ(Alpha("RoomItem_1/Image"), 255) << "the desk was there already";
}

TEST_F(Room, AJustBoughtLowerSpeakerIsShownAsAPlainPicture) {
    Own(0, {42});
    BuyAndShow(14);
    // Item 42 would normally hide the lower 14, but the item just bought is shown as well.
    EXPECT_EQ(ShownItems(), (std::set<int>{1, 14, 42}));
    EXPECT_LT(Alpha("RoomItem_14/Image"), 20);
}

TEST_F(Room, APictureInPartsFadesEachPart) {
    Own(0, {10});
    BuyAndShow(11);
    for (const char* part : {"RoomItem_11/Part1", "RoomItem_11/Part2", "RoomItem_11/Part3"})
        EXPECT_LT(Alpha(part), 20) << part;
    EXPECT_EQ(Alpha("RoomItem_10/Image"), 255);
}

TEST_F(Room, AReloadWithoutAPurchaseFadesNothing) {
    BuyAndShow(10);
    // The first load has used up the parameter, so the second shows the picture at full alpha at
    // once.
    Load("room");
    EXPECT_EQ(Alpha("RoomItem_10/Image"), 255);
}

}  // namespace
}  // namespace dv::test
