#include "mining/screens/EmitterController.h"

#include "mining/screens/CoinController.h"
#include "platform/Random.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

constexpr int kPlayer = 0;

}  // namespace

EmitterController::EmitterController(MiningEngineController& engine, Random& random, CryptaData& crypta)
    : engine_(engine), random_(random), crypta_(crypta), coinTemplate_(CoinController::BuildTemplate()) {}

EmitterController::~EmitterController() { engine_.SetEmitterController(nullptr); }

EmitterController& EmitterController::Build(Node& emitter, MiningEngineController& engine, Random& random,
                                             CryptaData& crypta) {
    return emitter.AddController<EmitterController>(engine, random, crypta);
}

void EmitterController::Start() { engine_.SetEmitterController(this); }

void EmitterController::DropCoin(double amount, int coinId, int workerId) {
    const MiningEngineController& engine = engine_;
    // A worker's coin falls from the top even right after a finger tap.
    SetTouch(engine.GetTouch(), workerId == kPlayer && engine.IsFingerTouch());
    DropCoin(amount, coinId);
}

void EmitterController::DropCoin(double amount, int cryptaId) {
    Node& coin = TakeCoin();
    coin.SetActive(true);
    coin.GetController<CoinController>()->UpdateCrypta(amount, cryptaId);
    coin.SetPosition(StartPosition());
    UiRuntime* runtime = coin.Runtime();
    if (!runtime) return;
    runtime->GetTweens().Kill(coin);
    NodeRef landed(coin);
    Tween fall = Tween::MoveYTo(coin, kLandY, kFallSeconds);
    fall.SetEase(Ease::InOutQuad).OnComplete([landed] {
        if (Node* done = landed.Get()) done->SetActive(false);
    });
    runtime->GetTweens().Play(std::move(fall));
}

void EmitterController::SetTouch(TouchPoint touch, bool isFingerTouch) {
    touch_ = touch;
    isFingerTouch_ = isFingerTouch;
}

// The first landed coin in child order, or a new one at the end of the pool.
Node& EmitterController::TakeCoin() {
    for (Node* coin : GetNode().Children())
        if (!coin->IsActiveSelf() && coin->GetController<CoinController>()) return *coin;
    Node& coin = coinTemplate_->CloneUnder(GetNode());
    coin.SetName(coinTemplate_->Name());
    coin.AddController<CoinController>(crypta_, coin);
    return coin;
}

Vec2 EmitterController::StartPosition() const {
    if (!isFingerTouch_) return {static_cast<float>(random_.Range(kMinStartX, kMaxStartX)), kStartY};
    // The tap is on the canvas; the coin's place is counted from the emitter's centre.
    const RectF& area = GetNode().CanvasRect();
    return {touch_.x - (area.x + area.w / 2), touch_.y - (area.y + area.h / 2)};
}

}  // namespace dv
