#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "mining/MiningEngineController.h"
#include "mining/screens/CoinDropArea.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "platform/ui/Vec2.h"

namespace dv {

class CryptaData;
class Random;
class Node;
class Tweens;

// The falling coins of the main screen. Every act of mining drops one coin; a coin that
// has landed is hidden and reused by the next drop, so a long session keeps a small pool.
// While it lives it is the engine's drop view.
class EmitterController : public Controller, public CoinDropView {
public:
    // The emitter's own frame: its centre is the origin and y grows downwards. A finger's
    // coin lands below the screen's bottom edge, behind the navigation.
    static constexpr float kLandY = 400;
    static constexpr double kFallSeconds = 2;
    // A worker's coin drops this far, so its whole fall stays inside the room.
    static constexpr float kWorkerFall = 48;
    static constexpr double kFadeSeconds = 0.6;
    // More coins than this on screen and the oldest fade out at once: a stream, not a heap.
    static constexpr std::size_t kCrowd = 6;
    static constexpr double kThinSeconds = 0.25;
    // An empty draw is one small mark that quickly fades; the next empty draw moves it.
    static constexpr float kEmptyScale = 0.6f;
    static constexpr float kEmptyOpacity = 0.75f;
    static constexpr float kEmptyDrift = 24;
    static constexpr double kEmptySeconds = 0.8;

    EmitterController(MiningEngineController& engine, Random& random, CryptaData& crypta, CoinDropArea area);
    ~EmitterController() override;

    static EmitterController& Build(Node& emitter, MiningEngineController& engine, Random& random, CryptaData& crypta,
                                    CoinDropArea area);

    void Start() override;

    // From the engine: the player's drop starts at the finger when the tap was one.
    void DropCoin(double amount, int coinId, int workerId) override;
    void DropCoin(double amount, int cryptaId);

    void SetTouch(TouchPoint touch, bool isFingerTouch);
    const Node& CoinTemplate() const { return *coinTemplate_; }

private:
    Node& TakeCoin();
    Node& TakeEmptyMark();
    Vec2 FingerStart() const;
    Vec2 WorkerStart() const;
    std::optional<float> StartHeight(float x, const std::vector<RectF>& clear) const;
    std::vector<RectF> ClearRects() const;
    bool LandsOnFalling(Vec2 local) const;
    Vec2 ToLocal(Vec2 canvas) const;
    void Fall(Node& coin, float landY, Tweens& tweens);
    void ThinOut(Node& newest, Tweens& tweens);
    static void Fade(Node& coin, double seconds, Tweens& tweens);

    MiningEngineController& engine_;
    Random& random_;
    CryptaData& crypta_;
    CoinDropArea area_;
    std::unique_ptr<Node> coinTemplate_;
    TouchPoint touch_;
    bool isFingerTouch_ = false;
    // Falling coins, oldest first; thinned out past kCrowd.
    std::deque<NodeRef> falling_;
    NodeRef emptyMark_;
};

}  // namespace dv
