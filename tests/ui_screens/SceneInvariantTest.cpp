/*
 * Loads every registered scene and walks its tree, so that a renamed node or an absent picture
 * fails here and not on a running screen. The sponsor screen hangs from the top layer and is not
 * loaded as a scene, so it is raised through its provider and walked on its own. The other tests
 * cover how a required node is found and how the home screen follows the stored money.
 */
#include <stdexcept>

#include "ScreenFixture.h"
#include "core/GameDataController.h"
#include "kit/NodeLookups.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/sdl/AssetPaths.h"
#include "shell/SponsorScreenController.h"

namespace dv::test {
namespace {

using Scenes = ScreenTest;

// Every name a controller looks up is found from its node or from the top of its tree,
// and every picture shown has a file.
void CheckTree(Node& top, const std::string& where) {
    top.Walk([&](Node& node) {
        if (const ImagePart* image = node.GetImage(); image && !image->resource.empty()) {
            EXPECT_TRUE(AssetExists(image->resource)) << where << ": " << node.Path() << " shows " << image->resource;
        }
        for (const auto& controller : node.Controllers()) {
            // The cast gives null for a controller that does not list its lookups, and such a
            // controller is passed over.
            const auto* lookups = dynamic_cast<const NodeLookups*>(controller.get());
            if (!lookups) continue;
            for (const std::string& name : lookups->LookedUpNames())
                EXPECT_TRUE(node.FindPath(name) || top.FindPath(name))
                    << where << ": a controller of " << node.Path() << " looks for " << name;
        }
    });
}

TEST_F(Scenes, EveryScreenHasTheNodesItsControllersLookUpAndThePicturesItShows) {
    const std::vector<std::string> names = ui.Scenes().Names();
    // "home" and "Home" are two separate names here, since the comparison is case-sensitive and
    // both must be registered.
    for (const char* needed : {"preload", "start", "home", "Home"})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    for (const std::string& name : names) {
        Node& root = Load(name);
        EXPECT_EQ(ui.Scenes().ActiveScene(), name);
        CheckTree(root, name);
    }

    SponsorAdProvider sponsor;
    SponsorScreenController::Bind(sponsor, ui);
    sponsor.Initialize();
    sponsor.ShowRewarded([](bool) {});
    Frame();
    CheckTree(*ui.TopLayer().Find("SponsorScreen"), "sponsor screen");
}

TEST(RequiredNodes, AreFoundByNameOrPathAndAMissingOneStopsTheBuildNamingWhatWasWanted) {
    Node root("Screen");
    Node& label = root.CreateChild("Panel").CreateChild("Text");
    EXPECT_EQ(&Require(root, "Text"), &label);
    EXPECT_EQ(&Require(root, "Panel/Text"), &label);
    // ADD_FAILURE records the failure without throwing by default, so the handler below does not
    // swallow it. The message is checked too, because it has to name both the tree searched and
    // the path wanted.
    try {
        Require(root, "Panel/Title");
        ADD_FAILURE() << "a missing node was taken as found";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Screen has no node Panel/Title");
    }
    EXPECT_THROW(Require(label, "Text"), std::logic_error) << "a node is not its own descendant";
}

TEST_F(Scenes, TheHomeScreenShowsTheStoredMoneyAndFollowsItsChanges) {
    // 1060 is 1.06 thousand, shown rounded to one decimal as 1.1K. Paid in before the load, it
    // tests the first drawing; the withdrawal after the load tests the refresh, which must show
    // without another frame.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(1060);
    Load("home");
    EXPECT_EQ(Get("MoneyText").GetText()->text, "1.1K $");
    EXPECT_EQ(Get("CrystalsText").GetText()->text, "0");
    game.Parts().gameDataController.UpdatePlayerMoneyBy(-1060);
    EXPECT_EQ(Get("MoneyText").GetText()->text, "0 $");
    EXPECT_EQ(Get("LanguageButton/Flag").GetImage()->resource, "Images/Flags/flag_en");

    Load("start");
    game.Parts().gameDataController.UpdatePlayerMoneyBy(5);  // no main screen to refresh: nothing happens
    EXPECT_EQ(game.Parts().gameDataController.GetInterfaceController(), nullptr);
}

}  // namespace
}  // namespace dv::test
