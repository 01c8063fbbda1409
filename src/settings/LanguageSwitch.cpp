#include "settings/LanguageSwitch.h"

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/GameParams.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"

namespace dv {

ActionResult LanguageSwitch::SwitchLanguage(const std::string& code) {
    if (!GameParams::IsKnownLanguage(code)) return {ActionOutcome::Unavailable};
    // The texts follow what the store holds, so a refused choice leaves them as they were.
    const bool saved = data_.Commit([&] { data_.SetUserLanguage(code); });
    data_.SwitchLanguage();
    TranslateCatalogues();
    return {saved ? ActionOutcome::Done : ActionOutcome::NotSaved};
}

void LanguageSwitch::TranslateCatalogues() {
    crypta_.TranslateCrypta();
    items_.TranslateItemsList();
    coolers_.TranslateCoolerUpgradeList();
    lab_.TranslateGameUpgradeList();
}

}  // namespace dv
