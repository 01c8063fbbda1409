/*
 * Checks that switching the language stores the new code and has the names translated again in a
 * fixed order, and that an unknown code leaves everything untouched. A localization that prefixes
 * each text with its language and logs the keys lets the tests see both what was translated and
 * when.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coolers/CoolerData.h"
#include "game/Game.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "settings/LanguageSwitch.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// Texts carry their language, and every key asked for is noted in order.
class NotingLocalization : public Localization {
public:
    // Mutable because Translate is const and still has to log.
    mutable std::vector<std::string> asked;
    void SetLanguage(const std::string& code) override { language_ = code; }
    std::string Language() const override { return language_; }
    std::string Translate(const std::string& key) const override {
        asked.push_back(key);
        return language_ + ":" + key;
    }

private:
    std::string language_ = "en";
};

class Switch : public ::testing::Test {
protected:
    test::TestPlatform tp;
    // Declared before game, which uses it and is therefore destroyed first.
    NotingLocalization localization;
    Game game{Platform{tp.prefs, tp.clock, tp.random, tp.scheduler, tp.device, localization}};

    // Where the catalogue's first name was asked for again after the switch.
    std::size_t AskedAt(const std::string& shown) const {
        // "de:KEY" is cut back to "KEY" and looked up in the log. A key that was not asked for
        // gives the log's size, which the ASSERT_LT in the test catches.
        const std::string key = shown.substr(shown.find(':') + 1);
        return static_cast<std::size_t>(std::find(localization.asked.begin(), localization.asked.end(), key) -
                                        localization.asked.begin());
    }
};

TEST_F(Switch, StoresTheLanguageAndTranslatesCoinsItemsCoolersAndLabInThatOrder) {
    // Drops the keys asked for while the game was being built.
    localization.asked.clear();
    EXPECT_TRUE(game.Parts().languageSwitch.SwitchLanguage("de").IsDone());
    EXPECT_EQ(tp.prefs.GetString("userlanguage", ""), "de");
    EXPECT_EQ(localization.Language(), "de");
    const std::vector<std::string> firstNames{
        game.Parts().cryptaData.GetCoinData(1).GetName(), game.Parts().itemData.GetItem(1)->GetTitle(),
        game.Parts().coolerData.GetCooler(1).GetTitle(), game.Parts().gameUpgradeData.GetGameUpgrade(1).GetTitle()};
    std::size_t previous = 0;
    for (const std::string& name : firstNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind("de:", 0), 0u) << "translated again";
        const std::size_t at = AskedAt(name);
        ASSERT_LT(at, localization.asked.size());
        EXPECT_GE(at, previous);
        previous = at;
    }
}

TEST_F(Switch, AnUnknownCodeChangesNothing) {
    localization.asked.clear();
    // Codes must match exactly: other case, a region suffix and an empty code are refused too.
    for (const char* code : {"xx", "", "EN", "de-DE"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(game.Parts().languageSwitch.SwitchLanguage(code).outcome, ActionOutcome::Unavailable);
    }
    EXPECT_FALSE(tp.prefs.Has("userlanguage"));
    EXPECT_EQ(localization.Language(), "en");
    EXPECT_TRUE(localization.asked.empty());
}

}  // namespace
}  // namespace dv
