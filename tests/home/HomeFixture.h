#pragma once

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/GameDataController.h"
#include "kit/OverlayController.h"
#include "market/CryptaData.h"
#include "mining/MiningEngineController.h"
#include "shell/InterfaceController.h"
#include "ui_screens/ScreenFixture.h"

namespace dv::test {

// The main screen loaded over test parts, with a few looks into it.
class HomeTest : public ScreenTest {
protected:
    InterfaceController& Interface() { return *ui.SceneRoot()->GetController<InterfaceController>(); }
    OverlayController& Overlay() { return *Get("Overlay").GetController<OverlayController>(); }
    // Everything the player holds of every coin.
    double TotalMined() {
        double total = 0;
        for (const auto& [id, coin] : game.Parts().cryptaData.GetCryptaList()) total += coin.GetAmount();
        return total;
    }
    long Played(const std::string& sound) const {
        return std::count(audio.effects.begin(), audio.effects.end(), sound);
    }
    void Buy(const std::vector<int>& items) {
        for (int item : items) game.Parts().gameDataController.UpdatePurchasedItemList(0, item, true);
    }
};

}  // namespace dv::test
