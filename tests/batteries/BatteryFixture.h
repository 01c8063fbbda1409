#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batteries/BatterySetPurchase.h"
#include "coolers/CoolerData.h"
#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "platform/ManualTime.h"
#include "support/FillingGame.h"
#include "support/TestPlatform.h"

namespace dv::test {

// A store that can refuse a save, with a stock, upgrade ends and crystals to set in it.
class BatterySave : public ::testing::Test, protected FillingGameParts {
protected:
    void SetStock(const std::vector<int>& stock) { prefs.SetString("batteryitemlist", JsonHelper::ToJson(stock)); }
    void SetEnds(const std::vector<std::string>& ends) {
        prefs.SetString("batteryupgradelist", JsonHelper::ToJson(ends));
    }
    void SetCrystals(double crystals) { prefs.SetString("activecrystals", std::to_string(crystals)); }
    std::string InSeconds(double seconds) const { return ToDateTimeText(AddSeconds(clock.Now(), seconds)); }
};

// A started game over that store.
class BatteryGame : public BatterySave {
protected:
    void SetUp() override { game = std::make_unique<Game>(Parts(/*withAds=*/false)); }

    GameDataController& Data() { return game->Parts().gameDataController; }

    std::unique_ptr<Game> game;
};

// The set purchase alone: the store, and the coolers whose luck weighs the draw.
class BatterySetShop : public BatterySave {
protected:
    BatterySetShop() { coolers.UpdateCoolerUpgradeListData(); }

    GameDataController& Data() { return data; }

    GameDataController data{prefs, clock, device, localization};
    CoolerData coolers{data, localization};
    BatterySetPurchase sets{data, coolers, random};
};

}  // namespace dv::test
