#pragma once

#include "platform/ui/Controller.h"

namespace dv {

class AdProvider;
struct ScreenContext;
class UiRuntime;

// The first screen: starts the ads and moves on to the start screen after half a second.
class PreloadController : public Controller {
public:
    static constexpr double kPreloadSeconds = 0.5;

    PreloadController(UiRuntime& ui, AdProvider& ads) : ui_(ui), ads_(ads) {}

    static void Build(Node& sceneRoot, ScreenContext& context);

    void Start() override;
    void PreloadFinished();

private:
    UiRuntime& ui_;
    AdProvider& ads_;
};

}  // namespace dv
