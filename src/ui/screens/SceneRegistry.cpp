/*
 * Maps each scene name to a function that builds the scene under a given root node. Registering
 * builds nothing yet; the scene manager keeps the functions, and each holds the context by
 * reference, so the context must outlive them. A screen's own controllers can then move to another
 * scene by name alone.
 */
#include "ui/screens/SceneRegistry.h"

#include "lab/screens/LabScene.h"
#include "market/screens/BankShopController.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/ui/SceneManager.h"
#include "ui/screens/HomeScene.h"
#include "ui/screens/PreloadController.h"
#include "ui/screens/ScreenContext.h"
#include "ui/screens/SponsorScreenController.h"
#include "ui/screens/StartSceneController.h"
#include "ui/screens/UpgradeScene.h"
#include "workers/screens/WorkersShopController.h"

namespace dv {

void RegisterScenes(SceneManager& sceneManager, ScreenContext& context) {
    sceneManager.Register(scenes::kPreload, [&context](Node& root) { PreloadController::Build(root, context); });
    sceneManager.Register(scenes::kStart, [&context](Node& root) { StartSceneController::Build(root, context); });
    // Both names lead to the same builder, so loading either one gives the same main screen.
    for (const char* home : {scenes::kHome, scenes::kHomeCapital})
        sceneManager.Register(home, [&context](Node& root) { HomeScene::Build(root, context); });
    sceneManager.Register(scenes::kUpgrade, [&context](Node& root) { UpgradeScene::Build(root, context); });
    sceneManager.Register(BankShopController::kSceneName,
                          [&context](Node& root) { BankShopController::BuildScene(root, context); });
    sceneManager.Register(WorkersShopController::kSceneName,
                          [&context](Node& root) { WorkersShopController::Build(root, context); });
    sceneManager.Register(LabScene::kSceneName, [&context](Node& root) { LabScene::Build(root, context); });
    // Scripted ads (tests, headless runs) have no screen; the desktop's own ads draw theirs.
    if (auto* sponsor = dynamic_cast<SponsorAdProvider*>(&context.ads)) SponsorScreenController::Bind(*sponsor, context.ui);
}

}  // namespace dv
