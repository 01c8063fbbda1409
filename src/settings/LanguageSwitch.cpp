#include "settings/LanguageSwitch.h"

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/GameParams.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"

namespace dv {

LanguageSwitchResult LanguageSwitch::SwitchLanguage(const std::string& code) {
    if (!GameParams::IsKnownLanguage(code)) return LanguageSwitchResult::UnknownLanguage;
    data_.SetUserLanguage(code);
    data_.SwitchLanguage();
    TranslateCatalogues();
    return LanguageSwitchResult::Switched;
}

void LanguageSwitch::TranslateCatalogues() {
    crypta_.TranslateCrypta();
    items_.TranslateItemsList();
    coolers_.TranslateCoolerUpgradeList();
    lab_.TranslateGameUpgradeList();
}

}  // namespace dv
