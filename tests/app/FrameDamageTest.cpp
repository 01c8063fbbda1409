/*
 * Checks which part of the canvas must be repainted when one draw list follows another. The first
 * test repaints just the reported area over an already drawn frame and compares the pixels with a
 * frame drawn whole. The second covers the two answers that carry no area, nothing and everything.
 * Both build their lists afresh from one sample screen and edit a copy by command index, so the
 * edits depend on the order in which that screen is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"

namespace dv::test {

namespace {

constexpr Color kPanel{0x1F, 0x27, 0x45, 255};
constexpr Color kGold{0xF5, 0xB8, 0x3D, 255};
constexpr Color kMembrane{0, 0, 0, 153};

// A screen with a popup over a button, much as the start screen shows it.
DrawList Screen() {
    // The tests reach into this list by position: 0 is the button, 1 its text, 2 the picture, 4
    // the clip and 6 the label inside it. After a reorder, std::get throws on a command of another
    // type or the edit lands on the wrong one.
    DrawList list;
    list.commands.push_back(DrawRect{{100, 100, 300, 80}, kPanel, 14, {0x3A, 0x47, 0x80, 255}, 2});
    list.commands.push_back(DrawText{"Start", {100, 100, 300, 80}, TextStyle{36, kGold}, "en"});
    list.commands.push_back(DrawImage{"Images/Crypta/coin_btc", {500, 120, 64, 64}, {}, 1});
    // Half transparent over the whole canvas: blended a second time onto finished pixels it would
    // darken them, and the pixel comparison would show it.
    list.commands.push_back(DrawRect{{0, 0, 1280, 720}, kMembrane});
    list.commands.push_back(PushClip{{600, 300, 400, 200}});
    list.commands.push_back(DrawRect{{620, 320, 360, 60}, kPanel, 20});
    list.commands.push_back(DrawText{"English", {640, 320, 300, 60}, TextStyle{22}, "en"});
    list.commands.push_back(PopClip{});
    return list;
}

struct Painter {
    HeadlessTarget target{[](const std::string&) {}};
    FontLibrary fonts;
    // Built from target and fonts, so both must stay declared above it.
    TextRenderer text{target.Renderer(), fonts};
    Painter() { target.Frame().SetTextRenderer(&text); }
};

template <class T>
T& Command(DrawList& list, std::size_t index) {
    return std::get<T>(list.commands[index]);
}

TEST(FrameDamage, RedrawingOnlyTheChangedAreaGivesTheSamePixelsAsAWholeFrame) {
    struct Case {
        const char* name;
        void (*change)(DrawList&);
    };
    const Case cases[] = {
        {"the button text pulses",
         [](DrawList& l) {
             Command<DrawText>(l, 1).rect = {85, 92, 330, 96};
         }},
        {"a picture moves", [](DrawList& l) { Command<DrawImage>(l, 2).rect.x = 540; }},
        {"a bar fills", [](DrawList& l) { Command<DrawImage>(l, 2).fill = 0.4f; }},
        {"a label changes", [](DrawList& l) { Command<DrawText>(l, 6).text = "Deutsch"; }},
        {"a rounded rect changes colour", [](DrawList& l) { Command<DrawRect>(l, 0).color = kGold; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawList before = Screen();
        DrawList after = Screen();
        c.change(after);
        const FrameDamage damage = FrameDamage::Between(before, after);
        ASSERT_EQ(damage.kind, FrameDamage::Kind::Area);

        Painter partial, whole;
        // The old frame goes first, so a pixel that changed outside the area would keep its old
        // colour and be counted.
        partial.target.Render(before);
        partial.target.Render(after, damage.area);
        whole.target.Render(after);
        int differing = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                differing += partial.target.PixelAt(x, y) == whole.target.PixelAt(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
        // A quarter of the canvas is 230,400; the pulsing text's new rect, 330 by 96, covers
        // 31,680.
        EXPECT_LT(damage.area.w * damage.area.h, 1280.0f * 720 / 4) << "far less than the whole canvas";
    }
}

TEST(FrameDamage, UnchangedFramesNeedNothingAndStructuralChangesNeedEverything) {
    EXPECT_EQ(FrameDamage::Between(Screen(), Screen()).kind, FrameDamage::Kind::Nothing);

    DrawList more = Screen();
    more.commands.push_back(DrawRect{{0, 0, 10, 10}, kGold});
    DrawList movedClip = Screen();
    Command<PushClip>(movedClip, 4).rect.y = 310;
    DrawList otherClear = Screen();
    otherClear.clear = kPanel;
    // Without shrinking, the text may draw beyond its rect, so the rect no longer bounds what
    // changed.
    DrawList unshrunk = Screen();
    Command<DrawText>(unshrunk, 6).style.shrinkToFit = false;
    Command<DrawText>(unshrunk, 6).text = "A long text that runs past its rect";
    for (const DrawList* after : {&more, &movedClip, &otherClear, &unshrunk})
        EXPECT_EQ(FrameDamage::Between(Screen(), *after).kind, FrameDamage::Kind::Everything);
}

}  // namespace

}  // namespace dv::test
