#pragma once

#include <filesystem>

#include "platform/SaveLocation.h"
#include "platform/SqlitePreferenceStore.h"
#include "tutorial/TutorialSteps.h"

namespace dv::test {

// A player past the first-run tutorial, for runs of the game that test something else from a
// fresh install: the tutorial would cover the screen they play on. Nothing else is saved.
inline void SaveTutorialFinished(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    SqlitePreferenceStore prefs{SaveLocation{dataDir}};
    prefs.SetInt("tutorialdialogid", TutorialSteps::kFinished);
}

}  // namespace dv::test
