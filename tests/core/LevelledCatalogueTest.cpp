#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "lab/GameUpgradeData.h"
#include "support/TaggedLocalization.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// The coolers and the lab are one levelled catalogue each; what differs is named here.
struct Coolers {
    static constexpr const char* kSavedLevels = "coolerupgradelevellist";
    static constexpr int kHighestLevel = CoolerData::highestLevel;
    static constexpr const char* kFirstTitle = "1_CLICK_BONUS";
    static constexpr const char* kLastTitle = "9_BETTER_LUCK";
    static constexpr const char* kLastText = "9_CHANCE_TO_GET_BETTER";
    static const Cooler& Get(Game& game, int id) { return game.Parts().coolerData.GetCooler(id); }
    static void Save(Game& game, int id, int level) {
        game.Parts().gameDataController.SetCoolerUpgradeLevel(id, level);
    }
    static void Reload(Game& game) { game.Parts().coolerData.UpdateCoolerUpgradeListLevel(); }
    static void Translate(Game& game) { game.Parts().coolerData.TranslateCoolerUpgradeList(); }
    static const std::string& Text(const Cooler& cooler) { return cooler.GetEffect(); }
};

struct Lab {
    static constexpr const char* kSavedLevels = "gameupgradelevellist";
    static constexpr int kHighestLevel = GameUpgradeData::highestLevel;
    static constexpr const char* kFirstTitle = "STARTING_MONEY";
    static constexpr const char* kLastTitle = "BITCOIN_MINING";
    static constexpr const char* kLastText = "BITCOIN_MINING_TITLE";
    static const GameUpgrade& Get(Game& game, int id) { return game.Parts().gameUpgradeData.GetGameUpgrade(id); }
    static void Save(Game& game, int id, int level) { game.Parts().gameDataController.SetGameUpgradeLevel(id, level); }
    static void Reload(Game& game) { game.Parts().gameUpgradeData.UpdateGameUpgradeListLevel(); }
    static void Translate(Game& game) { game.Parts().gameUpgradeData.TranslateGameUpgradeList(); }
    static const std::string& Text(const GameUpgrade& upgrade) { return upgrade.GetShortTitle(); }
};

template <typename Catalogue>
class LevelledCatalogueTest : public ::testing::Test {
protected:
    test::TestPlatform tp;
};

using Catalogues = ::testing::Types<Coolers, Lab>;
TYPED_TEST_SUITE(LevelledCatalogueTest, Catalogues);

TYPED_TEST(LevelledCatalogueTest, SavedLevelsAreLoadedAtBuildAndReloadedOnRequest) {
    {
        Game game{this->tp.Parts()};
        const auto& upgrade = TypeParam::Get(game, 7);
        TypeParam::Save(game, 7, 2);
        EXPECT_EQ(upgrade.GetLevel(), 1) << "a level changes only when the saved list is reloaded";
        TypeParam::Reload(game);
        EXPECT_EQ(upgrade.GetLevel(), 2);
    }
    Game next{this->tp.Parts()};
    EXPECT_EQ(TypeParam::Get(next, 7).GetLevel(), 2);
    EXPECT_EQ(TypeParam::Get(next, 1).GetLevel(), 1);
}

// A damaged save never points past the records and never takes away more than it must.
TYPED_TEST(LevelledCatalogueTest, DamagedLevelsStayWithinTheRecords) {
    const int highest = TypeParam::kHighestLevel;
    this->tp.prefs.SetString(TypeParam::kSavedLevels,
                             JsonHelper::ToJson(std::vector<int>{0, -3, highest + 1, 5000, 12}));
    Game game{this->tp.Parts()};
    const int expected[] = {1, 1, highest, highest, 12, 1, 1, 1, 1};
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TypeParam::Get(game, id).GetLevel(), expected[id - 1]);
    }
}

TYPED_TEST(LevelledCatalogueTest, BothTextsFollowTheLanguage) {
    test::TaggedLocalization localization;
    auto& parts = this->tp;
    Game game{Platform{parts.prefs, parts.clock, parts.random, parts.scheduler, parts.device, localization}};
    EXPECT_EQ(TypeParam::Get(game, 1).GetTitle(), std::string("en:") + TypeParam::kFirstTitle);
    localization.SetLanguage("fr");
    TypeParam::Translate(game);
    EXPECT_EQ(TypeParam::Get(game, 9).GetTitle(), std::string("fr:") + TypeParam::kLastTitle);
    EXPECT_EQ(TypeParam::Text(TypeParam::Get(game, 9)), std::string("fr:") + TypeParam::kLastText);
}

// A level past the records reads as an empty record, so a shown next level never crashes.
TYPED_TEST(LevelledCatalogueTest, ALevelWithoutARecordReadsAsEmpty) {
    Game game{this->tp.Parts()};
    const auto& upgrade = TypeParam::Get(game, 1);
    EXPECT_GE(upgrade.GetRecordCount(), TypeParam::kHighestLevel);
    const auto& none = upgrade.GetRecord(upgrade.GetRecordCount() + 1);
    EXPECT_EQ(&none, &upgrade.GetRecord(0));
}

}  // namespace
}  // namespace dv
