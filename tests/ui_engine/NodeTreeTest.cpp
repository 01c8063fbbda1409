/*
 * Exercises the UI node tree: moving, reordering, cloning, lookup, walking and deletion. The
 * fixture builds a small scene through Show, keeps pointers to three of its nodes and empties the
 * shared log, so a test begins with a known tree and compares just the events it causes.
 * Structural changes are checked right after the call. The freeing of a destroyed node comes
 * later, so it is observed through a NodeRef or through the log entry of a controller's
 * destructor.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "UiFixture.h"

namespace dv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lists direct children in sibling order, so one ElementsAre check covers both membership and
// order.
std::vector<std::string> Names(const Node& parent) {
    std::vector<std::string> names;
    for (const Node* child : parent.Children()) names.push_back(child->Name());
    return names;
}

// home: Panel (hidden) holding Popup between two siblings; Overlay with a Membrane.
class NodeTreeTest : public UiTest {
protected:
    void SetUp() override {
        Node& scene = Show("home", [this](Node& root) {
            Node& box = root.CreateChild("Panel");
            box.CreateChild("Before");
            box.CreateChild("Popup").AddController<LogController>(log, "popup");
            box.CreateChild("After");
            box.SetActive(false);
            root.CreateChild("Overlay").CreateChild("Membrane");
        });
        panel = scene.Find("Panel");
        popup = scene.Find("Popup");
        overlay = scene.Find("Overlay");
        // Drops whatever building and the first frame logged, because the tests compare the log as
        // a whole.
        log.clear();
    }

    Node* panel = nullptr;
    Node* popup = nullptr;
    Node* overlay = nullptr;
};

TEST_F(NodeTreeTest, PopupMovedUnderTheOverlayShowsThereAndHidesWhenMovedBack) {
    // Popup is active itself and was out of view just because Panel is inactive, so the move alone
    // shows it, without a SetActive call.
    popup->MoveUnder(*overlay);
    EXPECT_EQ(popup->Parent(), overlay);
    EXPECT_THAT(Names(*overlay), ElementsAre("Membrane", "Popup"));
    EXPECT_EQ(popup->Path(), "Canvas/home/Overlay/Popup");
    EXPECT_TRUE(popup->IsActiveInHierarchy());

    // Place::First puts it at index 0, not back between its old siblings. Landing under the
    // inactive Panel hides it at once, with no frame in between.
    popup->MoveUnder(*panel, Place::First);
    EXPECT_THAT(Names(*panel), ElementsAre("Popup", "Before", "After"));
    EXPECT_THAT(Names(*overlay), ElementsAre("Membrane"));
    EXPECT_FALSE(popup->IsActiveInHierarchy());
    EXPECT_THAT(log, ElementsAre("popup.shown", "popup.hidden"));
}

TEST_F(NodeTreeTest, SiblingOrderMovesToFrontBackAndIndex) {
    Node* before = panel->Find("Before");
    // Front means last in the child list: Before goes from index 0 to index 2. Back is the
    // opposite end, index 0.
    before->MoveToFront();
    EXPECT_THAT(Names(*panel), ElementsAre("Popup", "After", "Before"));
    EXPECT_EQ(before->SiblingIndex(), 2u);
    before->MoveToBack();
    EXPECT_THAT(Names(*panel), ElementsAre("Before", "Popup", "After"));
    // An index past the end is clamped: with three children, 99 becomes 2.
    popup->SetSiblingIndex(99);
    EXPECT_THAT(Names(*panel), ElementsAre("Before", "After", "Popup"));
}

TEST_F(NodeTreeTest, MovingANodeIntoItsOwnSubtreeIsRefused) {
    // Popup is a descendant of Panel, so this move would close a loop and cut both off from the
    // root. The refusal must leave the tree as it was.
    EXPECT_THROW(panel->MoveUnder(*popup), std::logic_error);
    EXPECT_THROW(panel->MoveUnder(*panel), std::logic_error);
    EXPECT_EQ(popup->Parent(), panel);
}

TEST_F(NodeTreeTest, CloneCopiesTheSubtreeUnderItsOwnName) {
    Node& row = overlay->CreateChild("BankCrypta");
    row.SetRect(0, 0, 400, 72);
    row.CreateChild("Name").SetLabel("Bitcoin");
    row.CreateChild("Icon").SetPicture("Images/Crypta/coin_btc");
    row.AddController<LogController>(log, "row");
    row.SetActive(false);

    // The copy takes over children, labels, pictures, the placement and the node's own active
    // flag, but no controllers. Its components are separate objects, so relabelling the clone
    // below leaves the source row alone.
    Node& clone = row.CloneUnder(*overlay);
    EXPECT_EQ(clone.Name(), "BankCrypta(Clone)");
    EXPECT_THAT(Names(clone), ElementsAre("Name", "Icon"));
    EXPECT_FALSE(clone.IsActiveSelf());
    EXPECT_EQ(clone.GetPlacement().offsetMax, (Vec2{400, 72}));
    EXPECT_EQ(clone.Find("Icon")->GetImage()->resource, "Images/Crypta/coin_btc");
    EXPECT_TRUE(clone.Controllers().empty());

    clone.Find("Name")->SetLabel("Ethereum");
    EXPECT_EQ(row.Find("Name")->GetText()->text, "Bitcoin");
}

TEST_F(NodeTreeTest, FindByNameAndPath) {
    Node& list = overlay->CreateChild("List");
    Node& first = list.CreateChild("Row");
    list.CreateChild("Row");
    first.CreateChild("Price");
    struct Case {
        const char* path;
        Node* expected;
    };
    Node* ui_root = &ui.Root();
    // A path may begin at any depth, but its segments must match whole names of directly nested
    // nodes: "ist/Row" fails on the partial name and "Panel/Row" because no Row lies under Panel.
    // Leading, doubled and trailing slashes are ignored, the first of two equal names wins, and an
    // empty path finds nothing.
    for (const Case& c :
         {Case{"Row", &first}, Case{"List/Row", &first}, Case{"Overlay/List/Row/Price", first.Find("Price")},
          Case{"Canvas/home/Overlay/List", &list}, Case{"/Overlay//List/", &list},
          Case{"Popup", popup},  // inactive nodes are found too
          Case{"ist/Row", nullptr}, Case{"Panel/Row", nullptr}, Case{"", nullptr}, Case{"Canvas", ui_root}})
        EXPECT_EQ(ui.FindPath(c.path), c.expected) << c.path;
    EXPECT_EQ(ui.Find("Row"), &first);
    EXPECT_EQ(ui.Find("TopLayer"), &ui.TopLayer());
}

TEST_F(NodeTreeTest, DestroyDuringAWalkWaitsForTheWalkAndFreesAtTheDeletionStep) {
    Node* after = panel->Find("After");
    // The NodeRef turns null when the node is freed, so it can still be asked after the raw
    // pointer has become dangling.
    NodeRef afterRef(*after);
    std::vector<std::string> visited;
    // The walk visits a parent before its children. After is destroyed while the walk stands at
    // Before, so it is skipped although it was still ahead.
    panel->Walk([&](Node& node) {
        visited.push_back(node.Name());
        if (node.Name() == "Before") after->Destroy();
    });
    EXPECT_THAT(visited, ElementsAre("Panel", "Before", "Popup"));
    EXPECT_THAT(Names(*panel), ElementsAre("Before", "Popup"));
    EXPECT_EQ(ui.Find("After"), nullptr);
    EXPECT_EQ(afterRef.Get(), after) << "still alive until the deletion step";

    Frame();
    EXPECT_EQ(afterRef.Get(), nullptr);
}

TEST_F(NodeTreeTest, DestroyedControllersGoAtTheDeletionStepAfterHiding) {
    // Popup must be visible first, or Destroy would have no OnHidden to log.
    popup->MoveUnder(*overlay);
    log.clear();
    popup->Destroy();
    EXPECT_THAT(log, ElementsAre("popup.hidden"));
    Frame();
    EXPECT_THAT(log, ElementsAre("popup.hidden", "popup.destroyed"));
}

TEST_F(NodeTreeTest, ChangingTheTreeDuringAWalkFailsWithWhatToDoInstead) {
    try {
        panel->Walk([](Node& node) {
            if (node.Name() == "Before") node.CreateChild("Extra");
        });
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Cannot add a child to node 'Before' while the tree is being walked"));
        EXPECT_THAT(error.what(), HasSubstr("UiRuntime::Defer"));
    }
    // Reordering is guarded like adding. Both walks here end by an exception, so the guard has to
    // be released during unwinding too.
    EXPECT_THROW(panel->Walk([this](Node&) { popup->MoveToFront(); }), std::logic_error);
    // The guard ends with the walk.
    EXPECT_NO_THROW(popup->MoveToFront());
}

TEST_F(NodeTreeTest, DetachedTreesAreGuardedAndFreeTheirDestroyedNodesWithThem) {
    // This tree belongs to no runtime, so no frame will free the destroyed child. It leaves the
    // child list at once but stays in memory until its tree goes.
    auto templ = std::make_unique<Node>("Template");
    Node& child = templ->CreateChild("Child");
    NodeRef childRef(child);
    EXPECT_THROW(templ->Walk([](Node& node) { node.CreateChild("x"); }), std::logic_error);
    child.Destroy();
    EXPECT_EQ(templ->ChildCount(), 0u);
    EXPECT_EQ(childRef.Get(), &child);
    templ.reset();
    EXPECT_EQ(childRef.Get(), nullptr);
}

TEST_F(NodeTreeTest, AFrameInsideAFrameIsRefused) {
    Node& button = overlay->CreateChild("Button");
    button.SetRect(0, 0, 100, 100);
    std::string error;
    button.SetButton([&] {
        // The exception is caught inside the handler, so the outer frame can finish normally and
        // the message can be checked afterwards.
        try {
            ui.RunFrame();
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    });
    ui.Press(50, 50);
    EXPECT_THAT(error, HasSubstr("called from inside a frame. Use Defer"));
}

}  // namespace
}  // namespace dv::test
