#pragma once
// The simulated ad networks' call log read over the game's clock: how often the game made a call,
// and when.
#include <algorithm>
#include <string>
#include <vector>

#include "../app/game_fixture.h"

inline int callCount(Game& g, const std::string& call) {
    const auto& c = g.calls().calls;
    return static_cast<int>(std::count(c.begin(), c.end(), call));
}

// The clock times at which the game makes `call`, over `ms` from now, in steps of 100 ms.
inline std::vector<double> callTimes(Game& g, const std::string& call, double ms) {
    std::vector<double> at;
    int seen = callCount(g, call);
    for (double t = 0; t < ms; t += 100) {
        g.runtime().advance(100);
        for (int n = callCount(g, call); seen < n; ++seen) at.push_back(g.runtime().nowMs());
    }
    return at;
}

// The pauses between the answer to each load and the next load, the answers coming `loadMs` after
// their loads; the first load was made at `first`.
inline std::vector<double> pausesAfterAnswers(double first, const std::vector<double>& at, double loadMs) {
    std::vector<double> pauses;
    double last = first;
    for (double t : at) {
        pauses.push_back(t - last - loadMs);
        last = t;
    }
    return pauses;
}
