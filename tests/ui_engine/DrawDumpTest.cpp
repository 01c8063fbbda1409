/*
 * Compares what the UI would draw, and what its tree holds, with short expected lists. The tests
 * build a small scene with Show, then either turn the draw list from ui.Draw into one string per
 * command with Describe, or lay the scene out and dump it as JSON with DumpTree. No pixels are
 * involved, so the checks cover order, opacity, scale, clipping and text.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/ui/TreeDump.h"

namespace dv::test {
namespace {

using DrawDumpTest = UiTest;

// One line per command, enough to compare whole frames.
std::vector<std::string> Describe(const DrawList& list) {
    // Radius and text size lose their fraction here, and a text's colour is left out. Any command
    // that is not one of the four tested kinds is listed as "unclip", so a new kind needs a branch
    // of its own.
    std::vector<std::string> lines;
    for (const DrawCommand& command : list.commands) {
        if (auto* rect = std::get_if<DrawRect>(&command))
            lines.push_back("rect a" + std::to_string(rect->color.a) + " r" + std::to_string(int(rect->radius)));
        else if (auto* image = std::get_if<DrawImage>(&command))
            lines.push_back("image " + image->resource + " a" + std::to_string(image->color.a));
        else if (auto* text = std::get_if<DrawText>(&command))
            lines.push_back("text " + text->text + " s" + std::to_string(int(text->style.size)));
        else if (std::holds_alternative<PushClip>(command))
            lines.push_back("clip");
        else
            lines.push_back("unclip");
    }
    return lines;
}

TEST_F(DrawDumpTest, TheActiveTreeIsDrawnBackToFrontWithOpacityAndScale) {
    Node& scene = Show("home", [](Node& root) {
        Node& panel = root.CreateChild("Panel");
        panel.SetBackground({Color{31, 39, 69, 255}, 20});
        panel.SetOpacity(0.5f);
        panel.SetScale(2);
        Node& coin = panel.CreateChild("Coin");
        coin.SetPicture("Images/Crypta/coin_btc");
        coin.SetOpacity(0.5f);
        Node& label = panel.CreateChild("Label");
        label.SetTextKey("LEVEL");
        label.SetTextParam("homelevel", "3");
        panel.CreateChild("Hidden").SetLabel("never");
        panel.Find("Hidden")->SetActive(false);
        root.CreateChild("Empty").SetLabel("");
    });
    (void)scene;
    // Opacity and scale multiply down the tree. The panel's alpha is 255 * 0.5, rounded to 128,
    // and the coin inside it gets 255 * 0.5 * 0.5, rounded to 64. Scale 2 turns the radius of 20
    // into 40 and the text size of 22 into 44. The inactive node and the empty label add no
    // command.
    EXPECT_THAT(Describe(ui.Draw()),
                ::testing::ElementsAre("rect a128 r40", "image Images/Crypta/coin_btc a64", "text Level 3 s44"));

    // The tree is not rebuilt: the label keeps its key and parameter, and the next Draw looks the
    // words up again.
    localization.SetLanguage("de");
    EXPECT_THAT(Describe(ui.Draw()).back(), "text Stufe 3 s44");
}

TEST_F(DrawDumpTest, AListClipsItsRowsAndLeavesOutTheOnesScrolledAway) {
    Show("home", [](Node& root) {
        Node& list = root.CreateChild("List");
        list.SetRect(0, 0, 300, 100);
        list.SetScrollList({});
        for (const char* name : {"A", "B", "C"}) {
            Node& row = list.CreateChild(name);
            // All three rows ask for the same rect, so stacking them is up to the list.
            row.SetRect(0, 0, 300, 60);
            row.SetLabel(name);
        }
    });
    EXPECT_THAT(Describe(ui.Draw()), ::testing::ElementsAre("clip", "text A s22", "text B s22", "unclip"));
    // At scroll 0 the view covers 0 to 100 and the third row, at 120 or lower, is left out. At 80
    // the first row, 60 high, has passed completely, while the second is still partly in view.
    ui.Find("List")->GetScrollList()->scrollY = 80;
    EXPECT_THAT(Describe(ui.Draw()), ::testing::ElementsAre("clip", "text B s22", "text C s22", "unclip"));
}

TEST_F(DrawDumpTest, TheTreeDumpNamesEveryNodeWithItsPartsAndRect) {
    Show("home", [](Node& root) {
        Node& buy = root.CreateChild("Buy");
        buy.SetRect(10, 20, 200, 56);
        buy.SetButton([] {});
        buy.CreateChild("Label").SetTextKey("HELLO");
        buy.CreateChild("Icon").SetPicture("Images/Icons/cart");
        buy.Find("Icon")->SetActive(false);
    });
    // Rects are worked out by the layout, so it has to run before the dump reads them.
    ui.LayoutNow();
    const auto dump = DumpTree(*ui.Find("Buy"), localization);
    // Rects are in canvas units, not relative to the parent: both children fill the button and
    // repeat its numbers. The inactive icon is still listed, and the label shows its translated
    // text, not its key. The order of keys does not matter to the comparison.
    const auto expected = nlohmann::json::parse(R"({
        "name": "Buy", "active": true, "text": null, "image": null, "button": true, "rect": [10, 20, 200, 56],
        "children": [
            {"name": "Label", "active": true, "text": "Hello", "image": null, "button": false,
             "rect": [10, 20, 200, 56], "children": []},
            {"name": "Icon", "active": false, "text": null, "image": "Images/Icons/cart", "button": false,
             "rect": [10, 20, 200, 56], "children": []}]})");
    EXPECT_EQ(dump, expected) << dump.dump(2);
}

}  // namespace
}  // namespace dv::test
