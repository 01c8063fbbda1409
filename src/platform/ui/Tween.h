#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Easing.h"
#include "platform/ui/NodeRef.h"
#include "platform/ui/Vec2.h"

namespace dv {

class Node;

using TweenId = std::uint64_t;
enum class LoopType { Restart, Yoyo };

// A description of one animation, built by value and handed to Tweens::Play:
//   tweens.Play(Tween::ScaleTo(icon, {1.2f, 1.2f}, 0.5).SetLoops(-1, LoopType::Yoyo));
// Node tweens read their start value when they begin (after the delay) and stop,
// without their completion callback, once their node is gone.
class Tween {
public:
    static Tween ScaleTo(Node& node, Vec2 to, double seconds);
    static Tween MoveTo(Node& node, Vec2 to, double seconds);
    static Tween MoveYTo(Node& node, float y, double seconds);
    static Tween FadeTo(Node& node, float to, double seconds);
    // Any float; bind it to a node with SetTarget when the setter touches one.
    static Tween Value(float from, float to, double seconds, std::function<void(float)> apply);
    // Plays its parts one after another; loops of a sequence always restart.
    static Tween Sequence();

    Tween& From(Vec2 from);
    Tween& From(float from) { return From(Vec2{from, from}); }
    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // loops -1: forever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> done);
    Tween& SetTarget(Node& node);
    Tween& Append(Tween part);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> call);

    // One loop, without the delay.
    double Duration() const;
    bool Targets(const Node& node) const;

private:
    friend class Tweens;
    enum class Kind { Scale, Move, MoveY, Fade, Value, Sequence, Interval, Call };
    struct Outcome {
        std::optional<double> leftOver;  // set once finished
        bool dead = false;               // its node is gone
    };

    Tween(Kind kind, double seconds) : kind_(kind), duration_(seconds) {}
    Outcome Step(double delta);
    std::optional<double> StepLoop(double delta, bool& dead);
    std::optional<double> StepLeaf(double delta, bool& dead);
    std::optional<double> StepParts(double delta, bool& dead);
    bool TargetGone() const;
    void Begin();
    void ApplyProgress(float eased);
    Vec2 Read(const Node& node) const;
    void Write(Node& node, Vec2 value) const;

    Kind kind_;
    double duration_;
    double delay_ = 0;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    NodeRef target_;
    bool hasTarget_ = false;
    std::optional<Vec2> from_;
    Vec2 to_{};
    Vec2 start_{};
    std::function<void(float)> apply_;
    std::function<void()> call_;
    std::function<void()> done_;
    std::vector<Tween> parts_;

    // Playing state.
    bool begun_ = false;
    double delayLeft_ = -1;
    double elapsed_ = 0;
    int loopsDone_ = 0;
    std::size_t current_ = 0;
    std::vector<Tween> running_;
};

// Plays tweens; advanced by the frame's tween step. Tweens started while the step runs
// (from a completion callback) begin next frame.
class Tweens {
public:
    TweenId Play(Tween tween);
    void Kill(TweenId id);
    // Every tween that animates the node, sequences holding one included.
    void Kill(const Node& target);
    void KillAll();
    bool IsPlaying(TweenId id) const;
    bool IsAnimating() const;
    std::size_t Count() const;
    void Advance(double seconds);

private:
    struct Entry {
        TweenId id;
        Tween tween;
        bool killed = false;
    };
    Entry* FindEntry(TweenId id);

    TweenId lastId_ = 0;
    std::vector<Entry> playing_;
    std::vector<Entry> starting_;
    bool advancing_ = false;
};

// Makes the node visible at opacity `from` and fades it to `to` with a decelerating
// curve: how popups appear. A detached node simply shows at `to`.
TweenId PopupFadeIn(Node& node, float from, float to, float seconds);

}  // namespace dv
