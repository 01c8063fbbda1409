#pragma once

#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class SponsorAdProvider;
class SponsorCountdown;
class UiRuntime;

// The desktop's stand-in for an ad: a full screen over the game on the runtime's top
// layer, a countdown, a close button that says what closing does, and a collect button
// once the reward is earned. Closing a rewarded showing before the countdown ends reports
// it as not watched; an interstitial may be closed at once.
class SponsorScreenController : public Controller {
public:
    static constexpr const char* kNodeName = "SponsorScreen";
    static constexpr const char* kCountdownText = "SponsorCountdown";
    static constexpr const char* kCloseButton = "SponsorClose";
    static constexpr const char* kCloseLabel = "Label";
    static constexpr const char* kCollectButton = "SponsorCollect";

    struct Nodes {
        NodeRef countdown, collect, closeLabel;
    };

    SponsorScreenController(SponsorCountdown& countdown, Nodes nodes) : countdown_(countdown), nodes_(nodes) {}

    // Every showing of the provider appears on this runtime's top layer.
    static void Bind(SponsorAdProvider& provider, UiRuntime& ui);
    static Node& Build(Node& layer, SponsorCountdown& countdown);

    void Update(double delta) override;
    void Close();

private:
    void ShowCountdown();

    SponsorCountdown& countdown_;
    Nodes nodes_;
    int shownSeconds_ = -1;
    bool closed_ = false;
};

}  // namespace dv
