/*
 * Loads the home screen, forces a layout and measures the resulting canvas rectangles. Each child
 * picture of a room item must lie between the top bar, the navigation bar and the side margins,
 * and must touch neither a panel nor a round mining pad. Panels are compared as rectangles, pads
 * as circles.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "HomeFixture.h"
#include "items/screens/RoomItemController.h"
#include "kit/Look.h"

namespace dv::test {
namespace {

bool Overlap(const RectF& a, const RectF& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The pads are round: what stands beside one may reach into the corners of its square.
bool OverlapsCircleIn(const RectF& a, const RectF& square) {
    const float cx = square.x + square.w / 2, cy = square.y + square.h / 2;
    // Clamping the centre into the rectangle gives its point nearest the circle. For a 100-wide
    // square at the origin, a rectangle starting at (90, 90) comes within 56.6 of the centre,
    // outside the radius of 50.
    const float nearestX = std::clamp(cx, a.x, a.x + a.w), nearestY = std::clamp(cy, a.y, a.y + a.h);
    return std::hypot(nearestX - cx, nearestY - cy) < square.w / 2;
}

TEST_F(HomeTest, EveryRoomPictureStandsInTheRoomClearOfThePanelsAndPads) {
    Load("home");
    ui.LayoutNow();
    const float top = Get("TopBar").CanvasRect().y + Get("TopBar").CanvasRect().h;
    const float bottom = Get("NavBar").CanvasRect().y;
    const float left = look::kMargin, right = UiRuntime::kCanvasWidth - look::kMargin;
    const char* panels[] = {"TopBar/Wallet", "TopBar/Player",   "CryptaPanel",
                            "BoostButton",   "ResetGameButton", "NavBar"};
    const char* pads[] = {"MiningButtonLeft/Pad", "MiningButtonRight/Pad"};
    // A set, so an item index used twice counts once and cannot hide a missing one.
    std::set<int> placed;
    for (Node* item : Get("Room").Children()) {
        const auto* controller = item->GetController<RoomItemController>();
        if (!controller) continue;
        placed.insert(controller->GetIndex());
        for (Node* picture : item->Children()) {
            const RectF at = picture->CanvasRect();
            SCOPED_TRACE(item->Name() + "/" + picture->Name());
            EXPECT_GE(at.x, left);
            EXPECT_LE(at.x + at.w, right);
            EXPECT_GE(at.y, top);
            EXPECT_LE(at.y + at.h, bottom);
            for (const char* panel : panels) EXPECT_FALSE(Overlap(at, Get(panel).CanvasRect())) << panel;
            for (const char* pad : pads) EXPECT_FALSE(OverlapsCircleIn(at, Get(pad).CanvasRect())) << pad;
        }
    }
    EXPECT_EQ(placed.size(), 52u) << "every item has its place";
}

}  // namespace
}  // namespace dv::test
