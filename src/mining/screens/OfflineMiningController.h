#pragma once

#include "mining/OfflineMining.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

struct ScreenContext;

// The offline-earnings panel of the main screen: one row per coin the workers mined
// while the game was away, taken once or doubled through a rewarded video. The panel
// shows only when there are earnings; while they are pending, each return to the game
// offers them again.
class OfflineMiningController : public Controller, public OfflineMiningView, public NodeLookups {
public:
    static constexpr const char* kPanel = "OfflineMiningPanel";
    static constexpr const char* kMinedList = "MinedList";
    static constexpr const char* kTotal = "OfflineTotal";
    static constexpr const char* kTotalParam = "money";
    static constexpr const char* kCollectButton = "CollectButton";
    static constexpr const char* kDoubleButton = "DoubleButton";

    explicit OfflineMiningController(ScreenContext& context) : context_(context) {}
    ~OfflineMiningController() override;

    // Fills the main screen's offline slot with the hidden panel.
    static Node& Build(Node& slot, ScreenContext& context);

    void Start() override;

    void ShowOfflineMining(const OfflineAmounts& amounts) override;
    void CalculateOfflineMining();
    void NoBonus();
    void DoubleMining();
    void CollectOfflineCoinsWithoutDouble();
    void ShowPanel();
    void ClosePanel();

    std::vector<std::string> LookedUpNames() const override;

private:
    Node* Panel() const;
    void ShowTotal(const OfflineAmounts& amounts);
    OfflineMining& Earnings() const;

    ScreenContext& context_;
};

}  // namespace dv
