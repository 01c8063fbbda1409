#include "mining/screens/EmitterController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "mining/screens/CoinController.h"
#include "platform/Random.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

constexpr int kPlayer = 0;
// The room always leaves a free column; a few draws find one.
constexpr int kStartTries = 16;
constexpr float kHalfWidth = CoinController::kWidth / 2;
constexpr float kHalfHeight = CoinController::kHeight / 2;

bool Overlap(float from, float to, float otherFrom, float otherTo) { return from < otherTo && otherFrom < to; }

bool Covers(Vec2 centre, const RectF& rect) {
    return Overlap(centre.x - kHalfWidth, centre.x + kHalfWidth, rect.x, rect.x + rect.w) &&
           Overlap(centre.y - kHalfHeight, centre.y + kHalfHeight, rect.y, rect.y + rect.h);
}

// Close enough for one coin to hide the other's label.
bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kHalfWidth && std::abs(a.y - b.y) < kHalfHeight; }

void HideWhenDone(Tween& tween, Node& coin) {
    NodeRef done(coin);
    tween.OnComplete([done] {
        if (Node* node = done.Get()) node->SetActive(false);
    });
}

}  // namespace

EmitterController::EmitterController(MiningEngineController& engine, Random& random, CryptaData& crypta,
                                     CoinDropArea area)
    : engine_(engine),
      random_(random),
      crypta_(crypta),
      area_(std::move(area)),
      coinTemplate_(CoinController::BuildTemplate()) {}

EmitterController::~EmitterController() { engine_.SetEmitterController(nullptr); }

EmitterController& EmitterController::Build(Node& emitter, MiningEngineController& engine, Random& random,
                                            CryptaData& crypta, CoinDropArea area) {
    return emitter.AddController<EmitterController>(engine, random, crypta, std::move(area));
}

void EmitterController::Start() { engine_.SetEmitterController(this); }

void EmitterController::DropCoin(double amount, int coinId, int workerId) {
    const MiningEngineController& engine = engine_;
    // A worker's coin falls in the room even right after a finger tap.
    SetTouch(engine.GetTouch(), workerId == kPlayer && engine.IsFingerTouch());
    DropCoin(amount, coinId);
}

void EmitterController::DropCoin(double amount, int cryptaId) {
    UiRuntime* runtime = GetNode().Runtime();
    // A drop in the scene's first frame comes before its first drawing: the places it
    // keeps clear need their rects now.
    if (runtime && GetNode().CanvasRect().w == 0) runtime->LayoutNow();
    const bool empty = amount == 0;
    Node& coin = empty ? TakeEmptyMark() : TakeCoin();
    coin.SetActive(true);
    coin.GetController<CoinController>()->UpdateCrypta(amount, cryptaId);
    coin.SetPosition(ToLocal(isFingerTouch_ ? FingerStart() : WorkerStart()));
    coin.SetScale(empty ? kEmptyScale : 1);
    coin.SetOpacity(empty ? kEmptyOpacity : 1);
    std::erase_if(falling_, [&coin](const NodeRef& ref) { return ref.Get() == &coin; });
    if (!runtime) return;
    Tweens& tweens = runtime->GetTweens();
    tweens.Kill(coin);
    if (empty) {
        emptyMark_ = coin;
        tweens.Play(Tween::MoveYTo(coin, coin.Position().y + kEmptyDrift, kEmptySeconds).SetEase(Ease::OutQuad));
        Fade(coin, kEmptySeconds, tweens);
        return;
    }
    Fall(coin, isFingerTouch_ ? kLandY : coin.Position().y + kWorkerFall, tweens);
    ThinOut(coin, tweens);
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

// The empty mark still fading, unless it has landed and been reused for a real coin since.
Node& EmitterController::TakeEmptyMark() {
    Node* mark = emptyMark_.Get();
    if (mark && mark->IsActiveSelf() && mark->GetController<CoinController>()->GetAmount() == 0) return *mark;
    return TakeCoin();
}

// At the tap, moved down below whatever it would cover there, so it falls away from it.
Vec2 EmitterController::FingerStart() const {
    Vec2 start{touch_.x, touch_.y};
    for (const RectF& rect : ClearRects())
        if (Covers(start, rect)) start.y = rect.y + rect.h + kHalfHeight;
    return start;
}

// Anywhere in the room where the coin's whole drop stays clear, off the coins still falling
// when there is such a place.
Vec2 EmitterController::WorkerStart() const {
    const RectF& room = area_.room;
    const std::vector<RectF> clear = ClearRects();
    const int left = static_cast<int>(std::ceil(room.x + kHalfWidth));
    const int right = static_cast<int>(std::floor(room.x + room.w - kHalfWidth));
    std::optional<Vec2> onAnother;
    float x = static_cast<float>(left);
    for (int tries = 0; tries < kStartTries; ++tries) {
        x = static_cast<float>(random_.Range(left, right));
        const std::optional<float> y = StartHeight(x, clear);
        if (!y) continue;
        const Vec2 start{x, *y};
        if (!LandsOnFalling(ToLocal(start))) return start;
        if (!onAnother) onAnother = start;
    }
    return onAnother.value_or(Vec2{x, room.y + kHalfHeight});
}

bool EmitterController::LandsOnFalling(Vec2 local) const {
    return std::any_of(falling_.begin(), falling_.end(), [local](const NodeRef& ref) {
        const Node* coin = ref.Get();
        return coin && coin->IsActiveSelf() && Near(coin->Position(), local);
    });
}

// A start height in the column at x: one of the free stretches between the clear rects the
// column crosses, each long enough for a coin and its drop.
std::optional<float> EmitterController::StartHeight(float x, const std::vector<RectF>& clear) const {
    std::vector<RectF> crossed;
    for (const RectF& rect : clear)
        if (Overlap(x - kHalfWidth, x + kHalfWidth, rect.x, rect.x + rect.w)) crossed.push_back(rect);
    std::sort(crossed.begin(), crossed.end(), [](const RectF& a, const RectF& b) { return a.y < b.y; });
    std::vector<std::pair<int, int>> stretches;
    int starts = 0;
    const auto addStretch = [&](float top, float bottom) {
        const int first = static_cast<int>(std::ceil(top + kHalfHeight));
        const int last = static_cast<int>(std::floor(bottom - kHalfHeight - kWorkerFall));
        if (last < first) return;
        stretches.emplace_back(first, last);
        starts += last - first + 1;
    };
    float top = area_.room.y;
    for (const RectF& rect : crossed) {
        addStretch(top, rect.y);
        top = std::max(top, rect.y + rect.h);
    }
    addStretch(top, area_.room.y + area_.room.h);
    if (starts == 0) return std::nullopt;
    int pick = random_.Range(0, starts - 1);
    for (const auto& [first, last] : stretches) {
        if (pick <= last - first) return static_cast<float>(first + pick);
        pick -= last - first + 1;
    }
    return std::nullopt;
}

std::vector<RectF> EmitterController::ClearRects() const {
    std::vector<RectF> rects = area_.clearRects;
    for (const NodeRef& ref : area_.clearNodes)
        if (const Node* node = ref.Get()) rects.push_back(node->CanvasRect());
    std::sort(rects.begin(), rects.end(), [](const RectF& a, const RectF& b) { return a.y < b.y; });
    return rects;
}

// Coins are placed from the emitter's centre.
Vec2 EmitterController::ToLocal(Vec2 canvas) const {
    const RectF& frame = GetNode().CanvasRect();
    return {canvas.x - (frame.x + frame.w / 2), canvas.y - (frame.y + frame.h / 2)};
}

void EmitterController::Fall(Node& coin, float landY, Tweens& tweens) {
    Tween fall = Tween::MoveYTo(coin, landY, kFallSeconds);
    fall.SetEase(Ease::InOutQuad);
    HideWhenDone(fall, coin);
    tweens.Play(std::move(fall));
    tweens.Play(Tween::FadeTo(coin, 0, kFadeSeconds).SetDelay(kFallSeconds - kFadeSeconds));
}

// The oldest coins past the crowd, and any a finger's coin lands on, stop where they are
// and fade out quickly: quick taps on one spot show one readable label, not a stack.
void EmitterController::ThinOut(Node& newest, Tweens& tweens) {
    const auto retire = [&tweens](Node& coin) {
        tweens.Kill(coin);
        Fade(coin, kThinSeconds, tweens);
    };
    std::erase_if(falling_, [&](const NodeRef& ref) {
        Node* coin = ref.Get();
        if (!coin || !coin->IsActiveSelf()) return true;
        const bool covered = isFingerTouch_ && Near(coin->Position(), newest.Position());
        if (covered) retire(*coin);
        return covered;
    });
    falling_.push_back(newest);
    while (falling_.size() > kCrowd) {
        Node& oldest = *falling_.front().Get();
        falling_.pop_front();
        retire(oldest);
    }
}

void EmitterController::Fade(Node& coin, double seconds, Tweens& tweens) {
    Tween fade = Tween::FadeTo(coin, 0, seconds);
    HideWhenDone(fade, coin);
    tweens.Play(std::move(fade));
}

}  // namespace dv
