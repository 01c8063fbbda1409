/*
 * Runs the desktop loop without a visible window and checks how renderer names are parsed. Run
 * calls the hooks frame after frame until RequestQuit is called, here from inside the step hook
 * itself.
 */
#include <gtest/gtest.h>

#include "media/MediaTestSupport.h"
#include "platform/sdl/DesktopShell.h"

namespace dv {
namespace {

TEST(DesktopShell, RunsFramesOnAWindowlessDriverUntilAskedToStop) {
    test::EnvOverride windowless("SDL_VIDEODRIVER", "dummy");
    test::LogLines log;
    ShellOptions options;
    options.renderer = RendererChoice::Software;
    DesktopShell shell(options, log.Sink());
    ASSERT_TRUE(shell.IsOpen()) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_FALSE(shell.IsAccelerated());

    DrawList list;
    list.commands.push_back(DrawRect{{100, 100, 200, 100}, Color{}, 14});
    int frames = 0;
    double gameTime = 0;
    ShellHooks hooks;
    hooks.step = [&](double delta) {
        gameTime += delta;
        // Asking to quit in the third step must end the loop before a fourth, which the count
        // after Run confirms.
        if (++frames == 3) {
            shell.RequestQuit();
        }
    };
    // The explicit return type matters: without it the lambda would return a copy instead of a
    // reference to list, which outlives Run.
    hooks.draw = [&]() -> const DrawList& { return list; };
    hooks.animating = [] { return true; };
    shell.Run(hooks);
    EXPECT_EQ(frames, 3);
    EXPECT_GT(gameTime, 0);
}

TEST(DesktopShell, RendererChoiceFromTheCommandLine) {
    EXPECT_EQ(ParseRendererChoice("software"), RendererChoice::Software);
    EXPECT_EQ(ParseRendererChoice("accelerated"), RendererChoice::Accelerated);
    EXPECT_EQ(ParseRendererChoice("auto"), RendererChoice::Auto);
    EXPECT_EQ(ParseRendererChoice("gpu"), std::nullopt);
}

}  // namespace
}  // namespace dv
