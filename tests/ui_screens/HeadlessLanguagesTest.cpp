/*
 * Runs the game's binary as a child process, has a script switch languages in the popup, and
 * checks both the texts it reports and the pixels it draws. RunHeadless prepares the save and the
 * script and returns the output as lines. The test assigns those lines to languages by position,
 * so a script command that prints an answer shifts the indexes.
 */
#include <gtest/gtest.h>

#include "support/FinishedTutorial.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonLocalization.h"
#include "platform/sdl/PngPixels.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

// Runs the real game headless over a fresh save; its output, one line per answer.
std::vector<std::string> RunHeadless(const fs::path& folder, const std::string& script) {
    SaveTutorialFinished(folder / "data");
    const fs::path scriptFile = folder / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game opens it.
    std::ofstream(scriptFile) << script;
    const std::string command = std::string("'") + DV_BINARY +
                                "' --headless --clock \"03/12/2024 10:00:00\" --data-dir '" +
                                (folder / "data").string() + "' --script '" + scriptFile.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // An empty result makes the caller's line count check fail.
    if (!pipe) return {};
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    // pclose waits for the game to exit and gives its status; the collected output explains a
    // failure.
    EXPECT_EQ(pclose(pipe), 0) << output;
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Pixels of the text colour inside the rect: a label that drew, not an empty panel.
int TextPixels(const PngPixels& image, const nlohmann::json& rect) {
    int count = 0;
    // The rect is x, y, width, height in image pixels.
    const int x0 = rect[0].get<int>(), y0 = rect[1].get<int>();
    for (int y = y0; y < y0 + rect[3].get<int>(); ++y)
        for (int x = x0; x < x0 + rect[2].get<int>(); ++x) {
            const Color c = image.At(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++count;
        }
    return count;
}

TEST(HeadlessLanguages, TheLanguagePopupDrawsItsTitleInArabicHindiJapaneseAndRussian) {
    // The process id keeps parallel runs apart, and an old folder under the same id is removed
    // first.
    const fs::path folder = fs::temp_directory_path() / ("digvault-screens-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> codes{"ar", "hi", "ja", "ru"};

    // Past the start screen in English, then the languages from the main screen.
    std::string script = "wait 1\nclick DoneButton\nwait 0.5\nclick StartButton\nwait 0.5\nscene\n";
    script += "click LanguageButton\nwait 0.5\n";
    for (const std::string& code : codes)
        script += "click Language_" + code + "\nwait 0.5\nscreenshot \"" + (folder / (code + ".png")).string() +
                  "\"\ntext TranslatePopup/Title\n";
    script += "pref userlanguage\ntree TranslatePopup/Title\n";
    const std::vector<std::string> lines = RunHeadless(folder, script);
    // One line from scene, one per language, then one each from pref and tree: 1 + 4 + 2 = 7. This
    // must hold before the indexes below are used.
    ASSERT_EQ(lines.size(), 1 + codes.size() + 2);
    EXPECT_EQ(lines[0], "home");
    EXPECT_EQ(lines[1 + codes.size()], "ru");
    // The title's place is read once, in the last language, and used for all four screenshots.
    const nlohmann::json title = nlohmann::json::parse(lines.back());

    JsonLocalization texts;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(lines[1 + i], texts.TextsOf(codes[i]).at("LANGUAGE_TITLE")) << codes[i];
        const auto image = ReadPngPixels((folder / (codes[i] + ".png")).string());
        ASSERT_TRUE(image.has_value()) << codes[i];
        EXPECT_GT(TextPixels(*image, title["rect"]), 300) << codes[i] << ": the title drew no text";
    }
    // A failed ASSERT returns earlier and leaves the screenshots on disk.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dv::test
