#pragma once

#include <memory>

#include "mining/MiningEngineController.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Vec2.h"

namespace dv {

class CryptaData;
class Random;
class Node;

// The falling coins of the main screen. Every act of mining drops one coin; a coin that
// has landed is hidden and reused by the next drop, so a long session keeps a small pool.
// While it lives it is the engine's drop view.
class EmitterController : public Controller, public CoinDropView {
public:
    // The emitter's own frame: its centre is the origin and y grows downwards, so a coin
    // starts above the centre and lands below the screen's bottom edge.
    static constexpr float kStartY = -300;
    static constexpr float kLandY = 400;
    static constexpr int kMinStartX = -640;
    static constexpr int kMaxStartX = 639;
    static constexpr double kFallSeconds = 2;

    EmitterController(MiningEngineController& engine, Random& random, CryptaData& crypta);
    ~EmitterController() override;

    static EmitterController& Build(Node& emitter, MiningEngineController& engine, Random& random, CryptaData& crypta);

    void Start() override;

    // From the engine: the player's drop starts at the finger when the tap was one.
    void DropCoin(double amount, int coinId, int workerId) override;
    void DropCoin(double amount, int cryptaId);

    void SetTouch(TouchPoint touch, bool isFingerTouch);
    const Node& CoinTemplate() const { return *coinTemplate_; }

private:
    Node& TakeCoin();
    Vec2 StartPosition() const;

    MiningEngineController& engine_;
    Random& random_;
    CryptaData& crypta_;
    std::unique_ptr<Node> coinTemplate_;
    TouchPoint touch_;
    bool isFingerTouch_ = false;
};

}  // namespace dv
