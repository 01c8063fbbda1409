#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

struct ScreenContext;

// The max-upgrade option: while ticked, an item bought for one hired worker is bought
// for the others too. The item shop reads the saved choice.
class WorkerCheckboxMaxUpgradeController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "MaxUpgrade";
    static constexpr const char* kTickle = "Box/Tickle";

    explicit WorkerCheckboxMaxUpgradeController(ScreenContext& context) : context_(context) {}

    // The checkbox with its label, under parent; the caller places it.
    static Node& Build(Node& parent, ScreenContext& context);

    void Start() override { SetTickle(); }

    void SetTickle();
    void SwitchTickle();

    std::vector<std::string> LookedUpNames() const override { return {kTickle}; }

private:
    void ShowTickle(bool shown);

    ScreenContext& context_;
};

}  // namespace dv
