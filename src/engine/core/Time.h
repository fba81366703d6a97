#pragma once

#include <cstdint>

/// Game time, in seconds. The frame loop advances it, and it also drives QML timers and animations.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Time since the program began.
    static double Now() { return now; }

    /// Length of the current frame; inside a fixed step, `kFixedStep`.
    static float Delta() { return delta; }

    static std::int64_t Frame() { return frame; }

    /// Whether `moment` has come, forgiving the rounding that a sum of frame times gathers.
    static bool Reached(double moment) { return now >= moment - 1e-5; }

private:
    friend class Engine;

    static inline double now = 0;
    static inline float delta = 0;
    static inline std::int64_t frame = 0;
};
