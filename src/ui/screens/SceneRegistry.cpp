#include "ui/screens/SceneRegistry.h"

#include "platform/ui/SceneManager.h"

namespace dv {

void RegisterScenes(SceneManager& scenes, ScreenContext& context) {
    (void)scenes;
    (void)context;
}

}  // namespace dv
