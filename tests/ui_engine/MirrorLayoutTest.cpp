/*
 * Checks that switching the language to Arabic mirrors the layout from right to left and that
 * English leaves it as placed. The fixture builds one chain of nested nodes; the tests change a
 * node, set the language, run the layout or a draw, and compare canvas rects, presses or draw
 * commands. The language can be switched on a finished tree, but CanvasRect follows only after the
 * next LayoutNow. Subtrees marked to keep left to right are the exception to the mirroring.
 */
#include <algorithm>
#include <functional>
#include <variant>

#include "UiFixture.h"

namespace dv::test {
namespace {

// Scene -> Panel (100, 50, 400x200) -> Box (10, 20, 100x100) -> Target, on the 1280 canvas.
class MirrorLayoutTest : public UiTest {
protected:
    // On the canvas the panel spans 100 to 500 across and the box 110 to 210, starting 70 down.
    // The expected rects below build on these numbers.
    MirrorLayoutTest() {
        panel.SetRect(100, 50, 400, 200);
        box.SetRect(10, 20, 100, 100);
    }
    // Members are initialised in the order they are declared, and each node is created from the
    // one before it, so these four lines must not be reordered.
    Node& scene = Show("home", [](Node&) {});
    Node& panel = scene.CreateChild("Panel");
    Node& box = panel.CreateChild("Box");
    Node& target = box.CreateChild("Target");
};

// With nothing kept, the mirrored left edge is 1280 - x - width: the fixed rect at 115, 20 wide,
// lands at 1280 - 115 - 20 = 1145. With the panel kept, only the panel itself moves, to 780, and
// the inside keeps its offsets: 780 + 10 + 5 = 795. With the box kept, the box moves to 1070 and
// the target stands at 1075.
TEST_F(MirrorLayoutTest, ArabicPlacesEveryNodeFromItsParentsRightEdgeButInsideKeptSubtrees) {
    struct Case {
        const char* what;
        std::function<void(Node&)> place;
        const char* kept;  // the node kept left to right, if any
        RectF english, arabic;
    };
    const Case cases[] = {
        {"a fixed rect", [](Node& n) { n.SetRect(5, 5, 20, 30); }, "", {115, 75, 20, 30}, {1145, 75, 20, 30}},
        {"stretched with an inset", [](Node& n) { n.Fill(10); }, "", {120, 80, 80, 80}, {1080, 80, 80, 80}},
        {"anchored at the far edge",
         [](Node& n) {
             // Anchored to the box's right edge at 210, the offsets -30 and -10 give 180 to 200 in
             // English. In Arabic the same anchor means the left edge.
             n.GetPlacement().anchorMin = n.GetPlacement().anchorMax = {1, 0};
             n.GetPlacement().offsetMin = {-30, 0};
             n.GetPlacement().offsetMax = {-10, 20};
         },
         "",
         {180, 70, 20, 20},
         {1080, 70, 20, 20}},
        {"moved by a translation",
         [](Node& n) {
             n.SetRect(5, 5, 20, 30);
             // The shift changes its sign when mirrored: 30 to the right in English becomes 30 to
             // the left in Arabic, from 1145 to 1115.
             n.SetPosition({30, 0});
         },
         "",
         {145, 75, 20, 30},
         {1115, 75, 20, 30}},
        {"scaled about its leading corner",
         [](Node& n) {
             n.SetRect(5, 5, 20, 30);
             n.SetScale(2);
             // The pivot's zero is the leading side, so the right corner stays put in Arabic: it
             // remains at 1165 and the doubled width of 40 grows to the left, to 1125.
             n.GetPlacement().pivot = {0, 0};
         },
         "",
         {115, 75, 40, 60},
         {1125, 75, 40, 60}},
        {"inside a kept subtree",
         [](Node& n) { n.SetRect(5, 5, 20, 30); },
         "Panel",
         {115, 75, 20, 30},
         {795, 75, 20, 30}},
        {"a kept node stands mirrored, its inside not",
         [](Node& n) { n.SetRect(5, 5, 20, 30); },
         "Box",
         {115, 75, 20, 30},
         {1075, 75, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one target, so whatever an earlier case may have moved, scaled or
        // pivoted is put back first. Without this, the scaled case would still carry the shift of
        // 30 from the case before it.
        target.SetPosition({0, 0});
        target.SetScale(1);
        target.GetPlacement().pivot = {0.5f, 0.5f};
        c.place(target);
        panel.SetKeepsLeftToRight(std::string(c.kept) == "Panel");
        box.SetKeepsLeftToRight(std::string(c.kept) == "Box");
        localization.SetLanguage("en");
        ui.LayoutNow();
        EXPECT_EQ(target.CanvasRect(), c.english);
        EXPECT_FALSE(target.IsMirrored());
        // The language alone turns it: no rebuild is needed.
        localization.SetLanguage("ar");
        ui.LayoutNow();
        EXPECT_EQ(target.CanvasRect(), c.arabic);
        EXPECT_EQ(target.IsMirrored(), std::string(c.kept).empty());
    }
}

TEST_F(MirrorLayoutTest, APressLandsOnTheMirroredButton) {
    int presses = 0;
    box.SetButton([&presses] { ++presses; });
    box.SetBackground({Color{100, 200, 50, 255}});
    localization.SetLanguage("ar");
    // The box covers 110 to 210 in English and 1070 to 1170 when mirrored, so the first press
    // misses and the second hits. Together with the Click on the node itself that makes two
    // presses.
    EXPECT_FALSE(ui.Press(150, 100)) << "where the button stands in English";
    EXPECT_TRUE(ui.Press(1100, 100));
    EXPECT_TRUE(ui.Click(box));
    EXPECT_EQ(presses, 2);
}

// What the first-run guide does when it lifts a control above its dimmed background.
TEST_F(MirrorLayoutTest, ANodeMovedUnderAMirroredHolderStaysWhereItStood) {
    Node& holder = scene.CreateChild("Holder");
    holder.Fill();
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        localization.SetLanguage(language);
        // The first pass leaves the box under the holder, so it goes back to the panel and gets
        // its rect again before the next language.
        box.MoveUnder(panel);
        box.SetRect(10, 20, 100, 100);
        ui.LayoutNow();
        // Copied before the move, as the box is laid out anew under its next parent. In Arabic
        // this is 1070, 70 with a size of 100 by 100.
        const RectF stood = box.CanvasRect();
        box.MoveUnder(holder);
        box.PlaceAtCanvasRect(stood);
        ui.LayoutNow();
        EXPECT_EQ(box.CanvasRect(), stood);
        EXPECT_EQ(target.IsMirrored(), std::string(language) == "ar") << "its inside still mirrors";
    }
}

TEST_F(MirrorLayoutTest, MirroredTextSwapsItsFixedSidesAndBarsAndWayArrowsTurn) {
    struct Case {
        HAlign english, arabic;
    };
    // Left and Right name fixed sides and swap. Center has no side, and Start already follows the
    // reading direction, so it must reach the draw list unchanged; swapping it too would turn it
    // twice.
    const Case aligns[] = {{HAlign::Left, HAlign::Right},
                           {HAlign::Right, HAlign::Left},
                           {HAlign::Center, HAlign::Center},
                           {HAlign::Start, HAlign::Start}};
    target.SetImage({"Images/arrow"});
    target.GetImage()->fill = 0.5f;
    for (const bool pointsTheWay : {false, true}) {
        for (const Case& c : aligns) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.english)) + (pointsTheWay ? " way arrow" : ""));
            target.SetLabel("12");
            target.GetText()->style.hAlign = c.english;
            target.GetImage()->pointsTheWay = pointsTheWay;
            for (const char* language : {"en", "ar"}) {
                localization.SetLanguage(language);
                const bool arabic = std::string(language) == "ar";
                const DrawList& list = ui.Draw();
                const auto text = std::find_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& d) {
                    return std::holds_alternative<DrawText>(d);
                });
                const auto image = std::find_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& d) {
                    return std::holds_alternative<DrawImage>(d);
                });
                // Both iterators are dereferenced below, so a missing command has to stop the test
                // here.
                ASSERT_NE(text, list.commands.end());
                ASSERT_NE(image, list.commands.end());
                EXPECT_EQ(std::get<DrawText>(*text).style.hAlign, arabic ? c.arabic : c.english);
                // A partly filled image fills from the right in Arabic whether or not it points
                // the way, but the picture itself is flipped only when it does.
                EXPECT_EQ(std::get<DrawImage>(*image).fillFromRight, arabic);
                EXPECT_EQ(std::get<DrawImage>(*image).flipped, arabic && pointsTheWay);
            }
        }
    }
}

}  // namespace
}  // namespace dv::test
