#pragma once

#include <cstdint>
#include <random>

namespace dv {

class Random {
public:
    virtual ~Random() = default;
    // Both bounds inclusive; returns min when max < min.
    virtual int Range(int min, int max) = 0;
    // Uniform in the closed range [min, max].
    virtual float RangeF(float min, float max) = 0;
};

class Mt19937Random : public Random {
public:
    explicit Mt19937Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    int Range(int min, int max) override;
    float RangeF(float min, float max) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace dv
