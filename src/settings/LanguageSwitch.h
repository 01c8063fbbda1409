#pragma once

#include <string>

#include "core/ActionResult.h"

namespace dv {

class CoolerData;
class CryptaData;
class GameDataController;
class GameUpgradeData;
class ItemData;

// The player's choice of language: stored, set for the texts, and every catalogue's names
// translated again. Worker names follow only in the next run (they are named once).
class LanguageSwitch {
public:
    LanguageSwitch(GameDataController& data, CryptaData& crypta, ItemData& items, CoolerData& coolers,
                   GameUpgradeData& lab)
        : data_(data), crypta_(crypta), items_(items), coolers_(coolers), lab_(lab) {}

    // Only a code of the game's languages changes anything: another is Unavailable.
    ActionResult SwitchLanguage(const std::string& code);
    // The names of coins, items, coolers and lab upgrades, in that order, in the language now set.
    void TranslateCatalogues();

private:
    GameDataController& data_;
    CryptaData& crypta_;
    ItemData& items_;
    CoolerData& coolers_;
    GameUpgradeData& lab_;
};

}  // namespace dv
