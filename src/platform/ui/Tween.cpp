/*
 * Animates node properties and plain values over time, alone or strung into sequences.
 * Tweens::Advance hands the frame's seconds to each playing entry that is not killed; Tween::Step
 * uses up the delay, calls Begin once, then runs loops through StepLoop. Each level gives back the
 * seconds it did not need, so the next part of a sequence starts within the same frame. An outcome
 * with leftOver means finished, dead means a target node is gone, and neither means still running.
 */
#include "platform/ui/Tween.h"

#include <algorithm>

#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {
// Summed frame deltas land a hair short of a round duration.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Tween Tween::ScaleTo(Node& node, Vec2 to, double seconds) {
    Tween tween(Kind::Scale, seconds);
    tween.SetTarget(node);
    tween.to_ = to;
    return tween;
}

Tween Tween::MoveTo(Node& node, Vec2 to, double seconds) {
    Tween tween(Kind::Move, seconds);
    tween.SetTarget(node);
    tween.to_ = to;
    return tween;
}

Tween Tween::MoveYTo(Node& node, float y, double seconds) {
    Tween tween(Kind::MoveY, seconds);
    tween.SetTarget(node);
    // The zero is only a filler: Write keeps the node's own x for this kind.
    tween.to_ = {0, y};
    return tween;
}

Tween Tween::FadeTo(Node& node, float to, double seconds) {
    Tween tween(Kind::Fade, seconds);
    tween.SetTarget(node);
    tween.to_ = {to, to};
    return tween;
}

Tween Tween::Value(float from, float to, double seconds, std::function<void(float)> apply) {
    Tween tween(Kind::Value, seconds);
    tween.from_ = Vec2{from, from};
    tween.to_ = {to, to};
    tween.apply_ = std::move(apply);
    return tween;
}

Tween Tween::Sequence() { return Tween(Kind::Sequence, 0); }

Tween& Tween::From(Vec2 from) {
    from_ = from;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
    done_ = std::move(done);
    return *this;
}

Tween& Tween::SetTarget(Node& node) {
    target_ = NodeRef(node);
    hasTarget_ = true;
    return *this;
}

Tween& Tween::Append(Tween part) {
    parts_.push_back(std::move(part));
    return *this;
}

Tween& Tween::AppendInterval(double seconds) { return Append(Tween(Kind::Interval, seconds)); }

Tween& Tween::AppendCallback(std::function<void()> call) {
    Tween part(Kind::Call, 0);
    part.call_ = std::move(call);
    return Append(std::move(part));
}

// Seconds for one pass. A sequence counts its parts' delays and loops, but a tween's own are left
// to the caller: a part of 1 second with a delay of 0.5 and 2 loops adds 2.5. A part that loops
// forever counts as one loop.
double Tween::Duration() const {
    if (kind_ != Kind::Sequence) return duration_;
    double total = 0;
    for (const auto& part : parts_) total += part.delay_ + part.Duration() * std::max(part.loops_, 1);
    return total;
}

// Looks inside sequences, so killing by node stops a whole sequence when one of its parts has that
// node as target.
bool Tween::Targets(const Node& node) const {
    if (hasTarget_ && target_.Get() == &node) return true;
    const auto& parts = begun_ ? running_ : parts_;
    return std::any_of(parts.begin(), parts.end(), [&node](const Tween& part) { return part.Targets(node); });
}

bool Tween::TargetGone() const { return hasTarget_ && !target_.Get(); }

Tween::Outcome Tween::Step(double delta) {
    // Checked before the delay too, so a tween waiting to begin does not outlive its node.
    if (TargetGone()) return {std::nullopt, true};
    // A negative value means the delay has not been taken up yet. It is spent once, before the
    // first loop, and not between loops.
    if (delayLeft_ < 0) delayLeft_ = delay_;
    if (delayLeft_ > 0) {
        if (delta < delayLeft_) {
            delayLeft_ -= delta;
            return {};
        }
        // With 0.1 of delay left and a delta of 0.25, the tween itself gets 0.15.
        delta -= delayLeft_;
        delayLeft_ = 0;
    }
    // Begin waits for the delay to end, so a start value read from the node is the one it has at
    // that moment.
    if (!begun_) {
        Begin();
        begun_ = true;
    }
    // One long frame may finish several loops: a delta of 2.5 on an endless 1-second tween
    // completes two and leaves the third at 0.5.
    for (;;) {
        bool dead = false;
        auto left = StepLoop(delta, dead);
        if (dead) return {std::nullopt, true};
        if (!left) return {};
        delta = *left;
        ++loopsDone_;
        // A negative loops_ repeats without end, and 0 plays once like 1.
        if (loops_ >= 0 && loopsDone_ >= std::max(loops_, 1)) {
            if (done_) done_();
            return {delta, false};
        }
        elapsed_ = 0;
        current_ = 0;
        // Fresh copies reset each part's delay, progress and loop count; parts_ itself is never
        // stepped. A part without From reads its node again, while a single tween keeps its first
        // start_ for all loops.
        if (kind_ == Kind::Sequence) running_ = parts_;
        // An empty loop repeated forever would never give the frame back.
        if (Duration() <= 0) return {};
    }
}

void Tween::Begin() {
    elapsed_ = 0;
    current_ = 0;
    if (kind_ == Kind::Sequence) running_ = parts_;
    if (from_)
        start_ = *from_;
    else if (Node* node = target_.Get())
        start_ = Read(*node);
}

std::optional<double> Tween::StepLoop(double delta, bool& dead) {
    return kind_ == Kind::Sequence ? StepParts(delta, dead) : StepLeaf(delta, dead);
}

// Returns the unused seconds once finished and nothing while still running. A call takes no time,
// so it passes the whole delta on.
std::optional<double> Tween::StepLeaf(double delta, bool& dead) {
    if (kind_ == Kind::Call) {
        if (call_) call_();
        return delta;
    }
    elapsed_ += delta;
    const bool finished = elapsed_ >= duration_ - kTimeEpsilon;
    // Clamped because the epsilon lets a tween finish while elapsed_ is still a hair below
    // duration_.
    const double left = std::max(0.0, elapsed_ - duration_);
    if (kind_ == Kind::Interval) return finished ? std::optional(left) : std::nullopt;
    if (TargetGone()) {
        dead = true;
        return std::nullopt;
    }
    // A finished tween uses exactly 1, so overshoot does not carry progress past the end, and a
    // zero duration never divides.
    const float t = finished || duration_ <= 0 ? 1.0f : static_cast<float>(elapsed_ / duration_);
    // Odd loops run back: at t 0.25 the second loop eases 0.75.
    const bool backwards = loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1;
    ApplyProgress(ApplyEase(ease_, backwards ? 1 - t : t));
    return finished ? std::optional(left) : std::nullopt;
}

// Runs parts in order, each on the time the one before left over. current_ stays on an unfinished
// part, so the next frame resumes there; a dead part ends the whole sequence.
std::optional<double> Tween::StepParts(double delta, bool& dead) {
    while (current_ < running_.size()) {
        auto outcome = running_[current_].Step(delta);
        if (outcome.dead) {
            dead = true;
            return std::nullopt;
        }
        if (!outcome.leftOver) return std::nullopt;
        delta = *outcome.leftOver;
        ++current_;
    }
    return delta;
}

void Tween::ApplyProgress(float eased) {
    // From 10 to 20, an eased 0.5 gives 15. The eased value is not clamped here, so one above 1
    // goes past the target.
    const Vec2 value{start_.x + (to_.x - start_.x) * eased, start_.y + (to_.y - start_.y) * eased};
    if (kind_ == Kind::Value) {
        if (apply_) apply_(value.x);
        return;
    }
    if (Node* node = target_.Get()) Write(*node, value);
}

Vec2 Tween::Read(const Node& node) const {
    switch (kind_) {
        case Kind::Scale: return node.Scale();
        case Kind::Move: return node.Position();
        case Kind::MoveY: return {0, node.Position().y};
        case Kind::Fade: return {node.Opacity(), node.Opacity()};
        default: return start_;
    }
}

void Tween::Write(Node& node, Vec2 value) const {
    switch (kind_) {
        case Kind::Scale: node.SetScale(value); break;
        case Kind::Move: node.SetPosition(value); break;
        case Kind::MoveY: node.SetPosition({node.Position().x, value.y}); break;
        case Kind::Fade: node.SetOpacity(value.x); break;
        default: break;
    }
}

// While Advance is stepping, new tweens wait in starting_: growing playing_ could move the very
// tween whose callback is running.
TweenId Tweens::Play(Tween tween) {
    const TweenId id = ++lastId_;
    (advancing_ ? starting_ : playing_).push_back(Entry{id, std::move(tween)});
    return id;
}

Tweens::Entry* Tweens::FindEntry(TweenId id) {
    for (auto* list : {&playing_, &starting_})
        for (auto& entry : *list)
            if (entry.id == id) return &entry;
    return nullptr;
}

// Killing only marks the entry, and Advance erases it later, so a callback may kill any tween, its
// own included. An unknown id does nothing.
void Tweens::Kill(TweenId id) {
    if (Entry* entry = FindEntry(id)) entry->killed = true;
}

void Tweens::Kill(const Node& target) {
    for (auto* list : {&playing_, &starting_})
        for (auto& entry : *list)
            if (entry.tween.Targets(target)) entry.killed = true;
}

void Tweens::KillAll() {
    for (auto* list : {&playing_, &starting_})
        for (auto& entry : *list) entry.killed = true;
}

bool Tweens::IsPlaying(TweenId id) const {
    for (const auto* list : {&playing_, &starting_})
        for (const auto& entry : *list)
            if (entry.id == id) return !entry.killed;
    return false;
}

bool Tweens::IsAnimating() const { return Count() > 0; }

std::size_t Tweens::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&playing_, &starting_})
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& entry) { return !entry.killed; }));
    return count;
}

// Steps first, then drops the ended entries and takes in those started meanwhile, which get their
// first step at the next call.
void Tweens::Advance(double seconds) {
    struct Advancing {
        bool& flag;
        explicit Advancing(bool& f) : flag(f) { flag = true; }
        ~Advancing() { flag = false; }
    };
    {
        Advancing advancing(advancing_);
        // Indexes, not iterators: completion callbacks may play more (into starting_).
        for (std::size_t i = 0; i < playing_.size(); ++i) {
            // Asked at each turn, since a callback earlier in this loop may have killed this
            // entry.
            if (playing_[i].killed) continue;
            auto outcome = playing_[i].tween.Step(seconds);
            if (outcome.dead || outcome.leftOver) playing_[i].killed = true;
        }
    }
    std::erase_if(playing_, [](const Entry& entry) { return entry.killed; });
    for (auto& entry : starting_)
        if (!entry.killed) playing_.push_back(std::move(entry));
    starting_.clear();
}

// Opacity is set before activation, so the node does not become active at its old opacity. Without
// a runtime there is nothing to play the fade, so the node gets its final opacity at once and the
// id is 0.
TweenId PopupFadeIn(Node& node, float from, float to, float seconds) {
    node.SetOpacity(from);
    node.SetActive(true);
    UiRuntime* runtime = node.Runtime();
    if (!runtime) {
        node.SetOpacity(to);
        return 0;
    }
    return runtime->GetTweens().Play(Tween::FadeTo(node, to, seconds).From(from).SetEase(Ease::OutCirc));
}

}  // namespace dv
