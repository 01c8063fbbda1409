/*
 * Checks how nodes get their canvas rects and how pointer input finds its way back to them. Tests
 * build nodes under a shared scene, run a layout, and then either compare CanvasRect or press at
 * canvas coordinates. Pointer queues raw events that take effect in the next RunFrame, whereas
 * Press and Click have done their work when they return. The scroll list tests reuse the same
 * scene and add ten clickable rows.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/ui/Layout.h"

namespace dv::test {
namespace {

class LayoutInputTest : public UiTest {
protected:
    Node& Scene() {
        // The scene is created on first use, so later calls in the same test add to the same root.
        if (!ui.SceneRoot()) Show("home", [](Node&) {});
        return *ui.SceneRoot();
    }
    Node& MakeButton(Node& parent, const std::string& name, RectF rect, int& presses) {
        Node& button = parent.CreateChild(name);
        button.SetRect(rect.x, rect.y, rect.w, rect.h);
        button.SetBackground({Color{100, 200, 50, 255}});
        // The button keeps a reference to the caller's counter, which must outlive any press on
        // it.
        button.SetButton([&presses] { ++presses; });
        return button;
    }
};

// Children are placed relative to the panel at (100, 50). Fill(10) insets by 10 on each side,
// giving 380 x 180. The right half starts at 100 + 0.5 * 400 = 300, and its position then moves it
// down by 20.
TEST_F(LayoutInputTest, RectsFollowAnchorsOffsetsPositionAndScaleAboutThePivot) {
    Node& panel = Scene().CreateChild("Panel");
    panel.SetRect(100, 50, 400, 200);
    Node& stretched = panel.CreateChild("Stretched");
    stretched.Fill(10);
    Node& centred = panel.CreateChild("Centred");
    centred.SetCentered(100, 40);
    Node& right = panel.CreateChild("RightHalf");
    right.GetPlacement().anchorMin = {0.5f, 0};
    right.SetPosition({0, 20});

    ui.LayoutNow();
    EXPECT_EQ(stretched.CanvasRect(), (RectF{110, 60, 380, 180}));
    EXPECT_EQ(centred.CanvasRect(), (RectF{250, 130, 100, 40}));
    EXPECT_EQ(right.CanvasRect(), (RectF{300, 70, 200, 200}));

    // Doubling the panel about its centre (300, 150) carries its children along.
    panel.SetScale(2);
    ui.LayoutNow();
    EXPECT_EQ(panel.CanvasRect(), (RectF{-100, -50, 800, 400}));
    EXPECT_EQ(centred.CanvasRect(), (RectF{200, 110, 200, 80}));
    EXPECT_EQ(centred.CanvasScale(), (Vec2{2, 2}));
    // With the pivot at the top left corner the panel stays at (100, 50) and the inset doubles:
    // 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70.
    panel.GetPlacement().pivot = {0, 0};
    ui.LayoutNow();
    EXPECT_EQ(stretched.CanvasRect(), (RectF{120, 70, 760, 360}));
}

// A node with a background but no button still stops a press. The label lies in front of the
// membrane, yet plain text is passed over by the hit test.
TEST_F(LayoutInputTest, ACoveringMembraneTakesThePressUntilItIsHidden) {
    int presses = 0;
    MakeButton(Scene(), "Mine", {0, 0, 1280, 720}, presses);
    Node& overlay = Scene().CreateChild("Overlay");
    Node& membrane = overlay.CreateChild("Membrane");
    membrane.SetBackground({Color{0, 0, 0, 153}});
    Node& label = overlay.CreateChild("Label");
    label.SetLabel("not a blocker");

    EXPECT_FALSE(ui.Press(640, 360));
    EXPECT_EQ(Layout::HitTest(ui.Root(), {640, 360}), &membrane);
    membrane.SetActive(false);
    EXPECT_TRUE(ui.Press(640, 360));
    EXPECT_EQ(presses, 1);
}

// (150, 150) lies in both buttons, so tree order decides and MoveToFront changes the winner. (250,
// 250) lies only in Second, which is why front ends at 2 and back at 1.
TEST_F(LayoutInputTest, OverlappingButtonsGiveThePressToTheFrontMost) {
    int back = 0;
    int front = 0;
    Node& first = MakeButton(Scene(), "First", {0, 0, 200, 200}, back);
    Node& panel = Scene().CreateChild("Panel");
    MakeButton(panel, "Second", {100, 100, 200, 200}, front);
    ui.Press(150, 150);
    first.MoveToFront();
    ui.Press(150, 150);
    ui.Press(250, 250);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 2);
}

// The icon has no button of its own, so its click goes to the parent. Once disabled, the button
// still covers (150, 120), and the press must not fall through to Below.
TEST_F(LayoutInputTest, APressOnAnIconCountsForItsButtonAndDisabledButtonsOnlyBlock) {
    int presses = 0;
    int below = 0;
    MakeButton(Scene(), "Below", {0, 0, 400, 400}, below);
    Node& buy = MakeButton(Scene(), "Buy", {100, 100, 200, 80}, presses);
    buy.CreateChild("Icon").SetPicture("Images/Icons/cart");

    EXPECT_TRUE(ui.Click(*buy.Find("Icon")));
    EXPECT_EQ(presses, 1);
    buy.GetButton()->interactable = false;
    EXPECT_FALSE(ui.Press(150, 120));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(LayoutInputTest, AReleaseAwayFromThePressedButtonDoesNothingAndPressedLooksDarker) {
    int presses = 0;
    Node& buy = MakeButton(Scene(), "Buy", {0, 0, 100, 100}, presses);
    // Press and release go into separate frames here, so that the held state can be seen in
    // between.
    Pointer(InputEvent::Kind::Press, 50, 50);
    const DrawList& held = ui.RunFrame();
    EXPECT_TRUE(buy.GetButton()->pressed);
    const auto& rect = std::get<DrawRect>(held.commands.at(0));
    EXPECT_EQ(rect.color, (Color{88, 176, 44, 255}));  // 12 % darker

    Pointer(InputEvent::Kind::Release, 500, 500);
    ui.RunFrame();
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(buy.GetButton()->pressed);

    // A release at another point of the same button still counts as a click.
    Pointer(InputEvent::Kind::Press, 50, 50);
    Pointer(InputEvent::Kind::Release, 60, 60);
    ui.RunFrame();
    EXPECT_EQ(presses, 1);
}

// The touch position is set only for the duration of the handler and is empty again once Press
// returns.
TEST_F(LayoutInputTest, TheTouchIsActiveWhileItsClickRuns) {
    std::optional<Vec2> seen;
    Node& room = Scene().CreateChild("Room");
    room.SetButton([&] { seen = ui.ActiveTouch(); });
    ui.Press(320, 200);
    EXPECT_EQ(seen, (Vec2{320, 200}));
    EXPECT_FALSE(ui.ActiveTouch());
}

class ScrollListTest : public LayoutInputTest {
protected:
    void SetUp() override {
        Node& view = Scene().CreateChild("List");
        view.SetRect(0, 100, 400, 300);
        view.SetScrollList({});
        for (int i = 0; i < 10; ++i) {
            Node& row = view.CreateChild("Row" + std::to_string(i));
            row.SetRect(0, 0, 400, 72);
            // The two lines stretch the row to the width of the list, while its height stays 72.
            row.GetPlacement().anchorMax.x = 1;
            row.GetPlacement().offsetMax.x = 0;
            row.SetButton([this, i] { pressedRow = i; });
        }
        list = &view;
        ui.LayoutNow();
    }
    Node* list = nullptr;
    int pressedRow = -1;
};

// Row 2 starts at 100 + 2 * 72 = 244, and ten rows make 720. A press at 470 falls where row 5
// would be, but the view ends at 400.
TEST_F(ScrollListTest, RowsStackAndScrollInsideTheClip) {
    EXPECT_EQ(list->Find("Row2")->CanvasRect(), (RectF{0, 244, 400, 72}));
    EXPECT_EQ(list->GetScrollList()->contentHeight, 720);
    // Row 5 starts below the view: pressing there hits nothing of the list.
    ui.Press(200, 470);
    EXPECT_EQ(pressedRow, -1);

    Pointer(InputEvent::Kind::Wheel, 200, 200, -2);  // two notches down
    ui.RunFrame();
    EXPECT_EQ(list->GetScrollList()->scrollY, 96);

    // Dragging up by 150 adds to the 96 from the wheel, 48 a notch, which gives 246.
    Pointer(InputEvent::Kind::Press, 200, 300);
    Pointer(InputEvent::Kind::Move, 200, 150);
    Pointer(InputEvent::Kind::Release, 200, 150);
    ui.RunFrame();
    EXPECT_EQ(list->GetScrollList()->scrollY, 246);
    EXPECT_EQ(pressedRow, -1) << "a drag is not a click";

    // The limit is content height less view height, 720 - 300 = 420. At that offset a press at y
    // 380 is 700 into the content, inside row 9, which spans 648 to 720.
    Pointer(InputEvent::Kind::Wheel, 200, 200, -100);
    ui.RunFrame();
    EXPECT_EQ(list->GetScrollList()->scrollY, 420) << "no further than the last row";
    ui.Press(200, 380);
    EXPECT_EQ(pressedRow, 9);
}

// A hidden row takes no space: the next one moves up to the top, and nine rows of 72 make 648.
TEST_F(ScrollListTest, HiddenRowsLeaveNoGap) {
    list->Find("Row0")->SetActive(false);
    ui.LayoutNow();
    EXPECT_EQ(list->Find("Row1")->CanvasRect().y, 100);
    EXPECT_EQ(list->GetScrollList()->contentHeight, 648);
}

}  // namespace
}  // namespace dv::test
