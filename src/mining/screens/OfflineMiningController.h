#pragma once

#include <utility>

#include "mining/OfflineMining.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class CryptaData;
class GameDataController;
class GameSoundsController;
class MiningEngineController;
struct ScreenContext;

// What the offline panel shows the earnings with and is refreshed through.
struct OfflinePanelNodes {
    NodeRef panel;
    NodeRef minedList;
    NodeRef total;
};

// The parts of the game the offline panel works with.
struct OfflinePanelParts {
    MiningEngineController& engine;
    const GameDataController& data;
    CryptaData& crypta;
    AdvController& adv;
    GameSoundsController& sounds;
};

// The offline-earnings panel of the main screen: one row per coin the workers mined
// while the game was away, taken once or doubled through a rewarded video. The panel
// shows only when there are earnings; while they are pending, each return to the game
// offers them again.
class OfflineMiningController : public Controller, public OfflineMiningView {
public:
    static constexpr const char* kPanel = "OfflineMiningPanel";
    static constexpr const char* kMinedList = "MinedList";
    static constexpr const char* kTotal = "OfflineTotal";
    static constexpr const char* kTotalParam = "money";
    static constexpr const char* kCollectButton = "CollectButton";
    static constexpr const char* kDoubleButton = "DoubleButton";

    OfflineMiningController(const OfflinePanelParts& parts, OfflinePanelNodes nodes)
        : parts_(parts), nodes_(std::move(nodes)) {}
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

private:
    void ShowTotal(const OfflineAmounts& amounts);
    OfflineMining& Earnings() const;

    OfflinePanelParts parts_;
    OfflinePanelNodes nodes_;
    AdvRequester requester_;
};

}  // namespace dv
