/*
 * Lays out the game's texts with the real fonts in every language and fails when one overflows its
 * box or shrinks too far. The first test walks the active labels of all registered scenes; the
 * second puts each item name into the title box of the shop's detail. Both start the game up once,
 * then switch the language before loading a scene, so that the screens are built with that
 * language's texts. Unlike the other screen tests, this fixture reads the real translation files.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameParams.h"
#include "game/Game.h"
#include "game/GameScreens.h"
#include "items/ItemData.h"
#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "mining/GameLifecycle.h"
#include "platform/JsonLocalization.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/http/ScriptedHttp.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "settings/LanguageSwitch.h"
#include "shell/SceneRegistry.h"
#include "support/SceneDriver.h"
#include "support/TestPlatform.h"

namespace dv::test {
namespace {

// Every screen of the game over the real texts of one language at a time.
class TextFit : public ::testing::Test {
protected:
    TextFit() { RegisterScenes(ui.Scenes(), context); }

    // Every fixed label shown on the scene: laid out with the real fonts in its box.
    void CheckScene(const std::string& scene, const std::string& code) {
        Node& root = SceneDriver::Load(ui, tp.clock, scene);
        // Boxes are read from CanvasRect below, so the layout has to be up to date before the
        // walk.
        ui.LayoutNow();
        root.Walk([&](Node& node) {
            const TextPart* text = node.GetText();
            // Hidden nodes are left out, so a label that appears only after some action is not
            // covered here.
            if (!text || !node.IsActiveInHierarchy()) return;
            const RectF box = node.CanvasRect();
            if (box.w <= 0 || box.h <= 0) return;
            LayoutRequest request;
            request.text = ShownText(*text, texts);
            if (request.text.empty()) return;
            request.pixelSize = text->style.size;
            request.width = box.w;
            request.height = box.h;
            request.wrap = text->style.wrap;
            request.shrinkToFit = text->style.shrinkToFit;
            request.bold = text->style.bold;
            request.minPixelSize = text->style.minSize;
            // A label may carry a language of its own, which then takes the place of the one being
            // tested.
            request.language = text->language.empty() ? code : text->language;
            const TextBlock block = layout.Build(request);
            // Counts the labels really laid out, over all scenes and languages, so that a walk
            // finding nothing cannot pass unnoticed.
            ++checked;
            // The label's own minimum wins when it is set; otherwise the floor is worked out from
            // its normal size.
            const float floor =
                text->style.minSize > 0 ? text->style.minSize : TextLayout::SmallestSize(text->style.size);
            // Half a pixel of tolerance lets a size rounded down pass: with a floor of 14.4, a
            // text set at 14 px is still accepted. Fitting alone is not enough, since a text can
            // fit by becoming too small to read.
            EXPECT_TRUE(block.fits && static_cast<float>(block.pixelSize) >= floor - 0.5f)
                << code << " " << scene << ": " << node.Path() << " (" << text->key << ") \"" << request.text
                << "\" needs " << block.width << "x" << block.height << " at " << block.pixelSize << " px in " << box.w
                << "x" << box.h << ", floor " << floor;
        });
    }

    TestPlatform tp;
    // The second argument is a callback that does nothing, so whatever the localization passes to
    // it is dropped.
    JsonLocalization texts{JsonLocalization::DefaultFolder(), [](const std::string&) {}};
    ScriptedAdProvider ads{tp.scheduler, AdMode::Complete};
    ScriptedHttp http;
    // Takes references to the parts above, so they have to be declared first. The null is the
    // audio channel, which these tests do without.
    Game game{Platform{tp.prefs, tp.clock, tp.random, tp.scheduler, tp.device, texts, nullptr, &ads, &http}};
    UiRuntime ui{tp.clock, tp.scheduler, texts};
    ScreenContext context = MakeScreenContext(game, ui, ads);
    FontLibrary fonts;
    TextLayout layout{fonts};
    int checked = 0;
};

TEST_F(TextFit, NoFixedLabelOverflowsItsBoxOrShrinksBelowTheFloorInAnyLanguage) {
    game.Parts().gameDataController.GameAlreadyLaunched();
    game.Parts().gameLifecycle.StartUp();
    for (const Language& language : GameParams::languages) {
        const std::string code(language.code);
        game.Parts().languageSwitch.SwitchLanguage(code);
        for (const std::string& scene : ui.Scenes().Names()) CheckScene(scene, code);
    }
    EXPECT_GT(checked, 1000) << "the walk found the screens' labels";
}

// Every item's name in the shop's detail: wrapped, then shrunk, never below a title's floor.
TEST_F(TextFit, EveryItemNameFitsTheDetailTitleInEveryLanguage) {
    game.Parts().gameDataController.GameAlreadyLaunched();
    game.Parts().gameLifecycle.StartUp();
    for (const Language& language : GameParams::languages) {
        const std::string code(language.code);
        game.Parts().languageSwitch.SwitchLanguage(code);
        SceneDriver::Load(ui, tp.clock, "upgrade");
        ui.LayoutNow();
        // Only the title's box and style are borrowed from the screen. The names are laid out
        // directly, without opening the detail for each item. Both references belong to the loaded
        // scene, so they are taken again after every load.
        const Node& title = SceneDriver::Get(ui, "ItemDetail/Title");
        const TextStyle& style = title.GetText()->style;
        for (const auto& [index, item] : game.Parts().itemData.GetItemList()) {
            LayoutRequest request;
            request.text = item.GetTitle();
            request.pixelSize = style.size;
            request.width = title.CanvasRect().w;
            request.height = title.CanvasRect().h;
            request.wrap = style.wrap;
            request.bold = style.bold;
            request.minPixelSize = style.minSize;
            request.language = code;
            const TextBlock block = layout.Build(request);
            // The floor is one fixed title size shared by all items, with no rounding tolerance as
            // in CheckScene.
            EXPECT_TRUE(block.fits && static_cast<float>(block.pixelSize) >= look::kSmallestTitleSize)
                << code << " item " << index << " \"" << request.text << "\": " << block.lines << " lines at "
                << block.pixelSize << " px";
        }
    }
}

}  // namespace
}  // namespace dv::test
