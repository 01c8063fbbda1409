/*
 * Gives the shop tests a whole game over test platform parts, with helpers that load a scene, find
 * nodes by path, press buttons and set up money or ownership. Tests derive from the fixture and
 * register their scenes in the constructor, before the first Load.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameDataController.h"
#include "game/Game.h"
#include "game/GameScreens.h"
#include "items/ItemData.h"
#include "kit/ScreenContext.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "support/SceneDriver.h"
#include "support/TestPlatform.h"

namespace dv::test {

// The shop's screens over test platform parts. Each test registers the small scenes it
// needs; "Home", where a player's purchase leads, is always there and empty.
class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        ui.Scenes().Register("Home", [](Node&) {});
    }

    void Frame(double seconds = 0) { SceneDriver::Frame(ui, tp.clock, seconds); }
    Node& Load(const std::string& scene) { return SceneDriver::Load(ui, tp.clock, scene); }
    Node& Get(const std::string& path) { return SceneDriver::Get(ui, path); }
    bool Shown(const std::string& path) { return Get(path).IsActiveInHierarchy(); }
    std::string TextOf(const std::string& path) { return ShownText(*Get(path).GetText(), tp.localization); }
    std::string PictureOf(const std::string& path) { return Get(path).GetImage()->resource; }
    // Runs the button's action directly, even when the node is hidden or covered. A missing button
    // fails the test but leaves only this helper, so the test goes on.
    void Press(const std::string& path) {
        Node& node = Get(path);
        ASSERT_TRUE(node.GetButton()) << path;
        node.GetButton()->action();
    }

    GameDataController& Data() { return game.Parts().gameDataController; }
    double Price(int item) { return game.Parts().itemData.GetItem(item)->GetPrice(); }
    // Gives the items without payment. Each one is also selected, so the last in the list stays
    // the item in use.
    void Own(int workerId, std::initializer_list<int> items) {
        for (int item : items) {
            Data().UpdatePurchasedItemList(workerId, item, true);
            Data().UpdateItemSelectedByWorker(workerId, item);
        }
    }

    // The order matters: the members below are built from the ones above them and are destroyed
    // before them.
    TestPlatform tp;
    RecordingAudio audio;
    ScriptedAdProvider ads{tp.scheduler, AdMode::Complete};
    Game game{tp.Parts(&audio, &ads)};
    UiRuntime ui{tp.clock, tp.scheduler, tp.localization};
    ScreenContext context = MakeScreenContext(game, ui, ads);
};

}  // namespace dv::test
