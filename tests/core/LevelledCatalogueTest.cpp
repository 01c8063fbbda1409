/*
 * Runs one set of tests over two catalogues, the coolers and the lab upgrades, which load a list
 * of nine levels from the preferences. Two adapter structs give both the same static names, and
 * the typed tests reach either catalogue through TypeParam alone. A level goes from the controller
 * into the saved list and reaches the catalogue when that is built or reloaded. The tests also
 * cover damaged levels, translated texts and levels beyond the last record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "lab/GameUpgradeData.h"
#include "support/Catalogues.h"
#include "support/TaggedLocalization.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// The coolers and the lab are one levelled catalogue each; what differs is named here.
struct Coolers {
    // The names here and in Lab must stay the same, since each test is compiled once against
    // either struct.
    static constexpr const char* kSavedLevels = "coolerupgradelevellist";
    static constexpr int kHighestLevel = CoolerData::highestLevel;
    static constexpr const char* kFirstTitle = "1_CLICK_BONUS";
    static constexpr const char* kLastTitle = "9_BETTER_LUCK";
    static constexpr const char* kLastText = "9_CHANCE_TO_GET_BETTER";
    static const Cooler& Get(test::Catalogues& catalogues, int id) { return catalogues.coolers.GetCooler(id); }
    // Changes only the saved list; the catalogue keeps its old level until Reload.
    static void Save(test::Catalogues& catalogues, int id, int level) {
        catalogues.data.SetCoolerUpgradeLevel(id, level);
    }
    static void Reload(test::Catalogues& catalogues) { catalogues.coolers.UpdateCoolerUpgradeListLevel(); }
    static void Translate(test::Catalogues& catalogues) { catalogues.coolers.TranslateCoolerUpgradeList(); }
    static const std::string& Text(const Cooler& cooler) { return cooler.GetEffect(); }
};

// The same adapter for the lab. Its second text is the short title, where a cooler's is its
// effect.
struct Lab {
    static constexpr const char* kSavedLevels = "gameupgradelevellist";
    static constexpr int kHighestLevel = GameUpgradeData::highestLevel;
    static constexpr const char* kFirstTitle = "STARTING_MONEY";
    static constexpr const char* kLastTitle = "BITCOIN_MINING";
    static constexpr const char* kLastText = "BITCOIN_MINING_TITLE";
    static const GameUpgrade& Get(test::Catalogues& catalogues, int id) { return catalogues.lab.GetGameUpgrade(id); }
    static void Save(test::Catalogues& catalogues, int id, int level) {
        catalogues.data.SetGameUpgradeLevel(id, level);
    }
    static void Reload(test::Catalogues& catalogues) { catalogues.lab.UpdateGameUpgradeListLevel(); }
    static void Translate(test::Catalogues& catalogues) { catalogues.lab.TranslateGameUpgradeList(); }
    static const std::string& Text(const GameUpgrade& upgrade) { return upgrade.GetShortTitle(); }
};

// Holds just the platform. The tests build the catalogues themselves, because what is saved before
// that moment decides what gets loaded.
template <typename Catalogue>
class LevelledCatalogueTest : public ::testing::Test {
protected:
    test::TestPlatform tp;
};

using Catalogues = ::testing::Types<Coolers, Lab>;
// Another levelled catalogue can join by adding its adapter to the list, provided it has the same
// static members.
TYPED_TEST_SUITE(LevelledCatalogueTest, Catalogues);

TYPED_TEST(LevelledCatalogueTest, SavedLevelsAreLoadedAtBuildAndReloadedOnRequest) {
    {
        // The inner scope ends this catalogue's life before the second one is built, so the level
        // found there can only have come from the preferences.
        test::Catalogues catalogues{this->tp};
        // A reference and not a copy, so it shows the new level once Reload has run.
        const auto& upgrade = TypeParam::Get(catalogues, 7);
        TypeParam::Save(catalogues, 7, 2);
        EXPECT_EQ(upgrade.GetLevel(), 1) << "a level changes only when the saved list is reloaded";
        TypeParam::Reload(catalogues);
        EXPECT_EQ(upgrade.GetLevel(), 2);
    }
    test::Catalogues next{this->tp};
    EXPECT_EQ(TypeParam::Get(next, 7).GetLevel(), 2);
    // Saving upgrade 7 leaves the others at level 1.
    EXPECT_EQ(TypeParam::Get(next, 1).GetLevel(), 1);
}

// A damaged save never points past the records and never takes away more than it must.
TYPED_TEST(LevelledCatalogueTest, DamagedLevelsStayWithinTheRecords) {
    const int highest = TypeParam::kHighestLevel;
    // 0 and -3 are raised to 1, highest + 1 and 5000 are lowered to the highest level, and 12 is
    // kept. The four levels missing from the list read as 1.
    this->tp.prefs.SetString(TypeParam::kSavedLevels,
                             JsonHelper::ToJson(std::vector<int>{0, -3, highest + 1, 5000, 12}));
    test::Catalogues catalogues{this->tp};
    const int expected[] = {1, 1, highest, highest, 12, 1, 1, 1, 1};
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TypeParam::Get(catalogues, id).GetLevel(), expected[id - 1]);
    }
}

TYPED_TEST(LevelledCatalogueTest, BothTextsFollowTheLanguage) {
    // Declared before the catalogues that use it, so it is also destroyed after them. It marks
    // each text with the language it was looked up in, such as en:STARTING_MONEY.
    test::TaggedLocalization localization;
    test::Catalogues catalogues{this->tp, localization};
    EXPECT_EQ(TypeParam::Get(catalogues, 1).GetTitle(), std::string("en:") + TypeParam::kFirstTitle);
    localization.SetLanguage("fr");
    // The texts are stored in the records, so they have to be looked up again after a language
    // change.
    TypeParam::Translate(catalogues);
    EXPECT_EQ(TypeParam::Get(catalogues, 9).GetTitle(), std::string("fr:") + TypeParam::kLastTitle);
    EXPECT_EQ(TypeParam::Text(TypeParam::Get(catalogues, 9)), std::string("fr:") + TypeParam::kLastText);
}

// A level past the records reads as an empty record, so a shown next level never crashes.
TYPED_TEST(LevelledCatalogueTest, ALevelWithoutARecordReadsAsEmpty) {
    test::Catalogues catalogues{this->tp};
    const auto& upgrade = TypeParam::Get(catalogues, 1);
    EXPECT_GE(upgrade.GetRecordCount(), TypeParam::kHighestLevel);
    const auto& none = upgrade.GetRecord(upgrade.GetRecordCount() + 1);
    // Compares addresses: any level without a record shares the one empty record kept at index 0.
    EXPECT_EQ(&none, &upgrade.GetRecord(0));
}

}  // namespace
}  // namespace dv
