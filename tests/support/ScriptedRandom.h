#pragma once

#include <algorithm>
#include <deque>

#include "platform/Random.h"

namespace dv::test {

// Answers draws from scripted queues, clamped into the asked range; once a queue is
// empty every draw answers its fallback (clamped as well). Counts the draws made.
class ScriptedRandom : public Random {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    int intFallback = 0;
    float floatFallback = 1;
    int intDraws = 0;
    int floatDraws = 0;

    int Range(int min, int max) override {
        ++intDraws;
        const int value = Next(ints, intFallback);
        return max < min ? min : std::clamp(value, min, max);
    }

    float RangeF(float min, float max) override {
        ++floatDraws;
        const float value = Next(floats, floatFallback);
        return max < min ? min : std::clamp(value, min, max);
    }

private:
    template <typename T>
    static T Next(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        const T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace dv::test
