#pragma once

#include <QPoint>
#include <cstddef>
#include <random>

// The one source of chance of a random-play run, seeded so that the run can be repeated.
// Every part of the run draws from it, so the order of the draws is part of what a seed
// replays: each helper draws in a fixed order.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_) < p; }
    // Any index into a container of `size` elements, which must not be empty.
    std::size_t Index(std::size_t size) {
        return static_cast<std::size_t>(Uniform(0, static_cast<int>(size) - 1));
    }
    // A point with x in left..right and y in top..bottom; y is drawn first.
    QPoint Point(int left, int right, int top, int bottom) {
        const int y = Uniform(top, bottom);
        return {Uniform(left, right), y};
    }
    // One of the choices, each as likely as its weight.
    template <typename Weights> int Weighted(const Weights& weights) {
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        return pick(engine_);
    }

private:
    std::mt19937 engine_;
};
