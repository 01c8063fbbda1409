#include <vector>

#include "ScreenFixture.h"

namespace dv::test {
namespace {

class MirroredScreens : public ScreenTest {};

// In Arabic each part stands where a mirror held at the canvas's centre shows its English
// place: the bars, a panel's title and a row's columns all run from the right.
TEST_F(MirroredScreens, ArabicShowsTheRealScreensAsTheMirrorOfEnglish) {
    struct Case {
        const char* scene;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {"home",
         {"TopBar/Wallet", "Player/LevelButton", "Player/SettingsButton", "LanguageButton/Flag", "NavBar/BankButton",
          "NavBar/WorkersButton", "NavBar/LabButton"}},
        {"bank",
         {"BankPanel/Title", "BankPanel/CloseButton", "BankCrypta_2/Icon", "BankCrypta_2/Title", "BankCrypta_2/Price"}},
    };
    for (const Case& c : cases) {
        texts.SetLanguage("en");
        Load(c.scene);
        Frame();
        std::vector<RectF> english;
        for (const char* part : c.parts) english.push_back(Get(part).CanvasRect());
        texts.SetLanguage("ar");
        Frame();
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            SCOPED_TRACE(std::string(c.scene) + " " + c.parts[i]);
            const RectF& was = english[i];
            const RectF& now = Get(c.parts[i]).CanvasRect();
            EXPECT_FLOAT_EQ(now.x, UiRuntime::kCanvasWidth - was.x - was.w);
            EXPECT_FLOAT_EQ(now.y, was.y);
            EXPECT_FLOAT_EQ(now.w, was.w);
        }
    }
}

}  // namespace
}  // namespace dv::test
