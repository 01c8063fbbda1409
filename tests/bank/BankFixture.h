#pragma once

#include <string>

#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "ui_screens/ScreenFixture.h"

namespace dv::test {

// The bank and the main screen over test platform parts, with helpers that hold coins
// and pin their prices. Prices move on the engine's 4-second timer, so a test pins them
// after the screen has had its first frames and then runs frames of no time.
class BankTest : public ScreenTest {
protected:
    // Up before any screen, so its first price change has passed once a screen is shown.
    BankTest() { game.Parts().miningEngineController.Start(); }

    MiningEngineController& Engine() { return game.Parts().miningEngineController; }
    Crypta& Coin(int id) { return game.Parts().cryptaData.GetCoinData(id); }
    // Held coins belong to the mined set from its next rebuild on.
    void Hold(int id, double amount) {
        Coin(id).SetAmount(amount);
        game.Parts().miningData.UpdateMiningCoinsList();
    }
    void SetPrice(int id, double oldPrice, double newPrice) {
        CryptaPrice& price = Coin(id).GetCryptaPrice();
        price.oldPrice = oldPrice;
        price.newPrice = newPrice;
    }
    double Money() { return game.Parts().gameDataController.GetPlayerMoney(); }

    bool Press(const std::string& path) {
        ui.LayoutNow();
        return ui.Click(Get(path));
    }
    std::string Picture(const std::string& path) { return Get(path).GetImage()->resource; }
    Color TextColor(const std::string& path) { return Get(path).GetText()->style.color; }
    bool OnlyTickShown(const std::string& shown) {
        for (const char* tick : {"GoodPrice/Tick", "AnyPrice/Tick", "NoSale/Tick"})
            if ((tick == shown) != Get(tick).IsActiveSelf()) return false;
        return true;
    }
    int CountChildren(const std::string& path, bool shownOnly) {
        int count = 0;
        for (Node* child : Get(path).Children())
            if (!shownOnly || child->IsActiveSelf()) ++count;
        return count;
    }
};

}  // namespace dv::test
