#pragma once

#include "engine/base/Random.h"

#include <deque>
#include <memory>

/// A random source that gives the numbers a test queues, and seeded ones when those run out.
class ScriptedRandom final : public Engine::RandomSource {
public:
    /// Makes a new one the running application's source.
    static ScriptedRandom& Install() {
        auto source = std::make_unique<ScriptedRandom>();
        ScriptedRandom& installed = *source;
        Engine::Random::SetSource(std::move(source));
        return installed;
    }

    float Value() override { return values.empty() ? fallback.Value() : Take(values); }
    int Range(int min, int max) override { return integers.empty() ? fallback.Range(min, max) : Take(integers); }

    std::deque<float> values;
    std::deque<int> integers;

private:
    template <class T>
    static T Take(std::deque<T>& queue) {
        const T next = queue.front();
        queue.pop_front();
        return next;
    }

    Engine::SeededRandom fallback{1};
};
