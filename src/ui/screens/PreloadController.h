#pragma once

#include "platform/ui/Controller.h"

namespace dv {

struct ScreenContext;

// The first screen: starts the ads and moves on to the start screen after half a second.
class PreloadController : public Controller {
public:
    static constexpr double kPreloadSeconds = 0.5;

    explicit PreloadController(ScreenContext& context) : context_(context) {}

    static void Build(Node& sceneRoot, ScreenContext& context);

    void Start() override;
    void PreloadFinished();

private:
    ScreenContext& context_;
};

}  // namespace dv
