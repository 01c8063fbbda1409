#include "ui/screens/UpgradeScene.h"

#include "platform/ui/Node.h"
#include "ui/screens/ScreenContext.h"
#include "ui/screens/ScreenFrame.h"
#include "ui/screens/UpgradeShopController.h"

namespace dv {

void UpgradeScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& frame = ScreenFrame::Begin(sceneRoot, context);
    Node& shops = sceneRoot.CreateChild(kShops);
    shops.Fill();
    UpgradeShopController::Build(shops, context.sounds, frame);
    ScreenFrame::End(sceneRoot, context, frame);
}

}  // namespace dv
