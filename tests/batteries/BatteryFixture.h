#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "platform/ManualTime.h"
#include "support/FillingGame.h"
#include "support/TestPlatform.h"

namespace dv::test {

// A started game over a store that can refuse a save, with a stock and crystals to set.
class BatteryGame : public ::testing::Test, protected FillingGameParts {
protected:
    void SetUp() override { game = std::make_unique<Game>(Parts(/*withAds=*/false)); }

    GameDataController& Data() { return game->Parts().gameDataController; }
    void SetStock(const std::vector<int>& stock) { prefs.SetString("batteryitemlist", JsonHelper::ToJson(stock)); }
    void SetEnds(const std::vector<std::string>& ends) {
        prefs.SetString("batteryupgradelist", JsonHelper::ToJson(ends));
    }
    void SetCrystals(double crystals) { prefs.SetString("activecrystals", std::to_string(crystals)); }
    std::string InSeconds(double seconds) const { return ToDateTimeText(AddSeconds(clock.Now(), seconds)); }

    std::unique_ptr<Game> game;
};

}  // namespace dv::test
