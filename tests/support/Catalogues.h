#pragma once

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "items/InsertBonusData.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "platform/Localization.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv::test {

// The store and the catalogues a purchase prices against, started in the order the game
// starts them, with no engine, screens or services: enough to run one operation over.
struct Catalogues {
    explicit Catalogues(TestPlatform& tp) : Catalogues(tp, tp.localization) {}
    // Over another localization, to see which language a name came from.
    Catalogues(TestPlatform& tp, Localization& localization)
        : data(tp.prefs, tp.clock, tp.device, localization),
          coolers(data, localization),
          lab(data, localization),
          workers(data, localization, coolers),
          items(data, localization, lab, coolers),
          crypta(data, localization, tp.random, coolers, lab, items, insertBonus) {
        data.SetWorkerTallies(workers);
        data.Start();
        coolers.UpdateCoolerUpgradeListData();
        lab.UpdateGameUpgradeListData();
        items.UpdateItemsListData();
        crypta.BuildCatalogue();
        data.AddRunMemory(crypta);
    }
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    GameDataController data;
    CoolerData coolers;
    GameUpgradeData lab;
    WorkerData workers;
    ItemData items;
    InsertBonusData insertBonus;
    CryptaData crypta;
};

}  // namespace dv::test
