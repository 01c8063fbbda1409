#include <fstream>

#include <gtest/gtest.h>

#include "support/FinishedTutorial.h"

#include "HeadlessRun.h"

namespace dv::test {
namespace {

// --lang chooses the language as the language popup does: stored, ticked, named in the settings.
TEST(LanguageOption, ChoosesTheLanguageAsThePopupWould) {
    DataDir dataDir;
    SaveTutorialFinished(dataDir.Path() / "data");
    const fs::path script = dataDir.Path() / "lang.txt";
    std::ofstream(script) << "wait 1\nshown Language_ar/ar\nshown Language_en/en\nclick DoneButton\nwait 1\n"
                             "click StartButton\nwait 1\nclick SettingsButton\ntext ChangeLanguageButton/Name\n"
                             "pref userlanguage\nquit\n";
    const auto [status, out] = RunBinary(
        {"--headless", "--lang", "ar", "--data-dir", (dataDir.Path() / "data").string(), "--script", script.string()});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "1\n0\nالعربية\nar\n");
}

}  // namespace
}  // namespace dv::test
