// The way to a destination: GeographicLib's geodesic and rhumb-line inverse
// problems with the direction rule, short and long, and the coordinate
// reader on a pasted text.
#include <benchmark/benchmark.h>

#include <QString>

#include "direction.h"
#include "places.h"

using namespace hoshi;

namespace {

void BM_WayBetween(benchmark::State& state) {
    const Coordinates from{35.6812, 139.7671};
    const Coordinates to =
        state.range(0) == 0 ? Coordinates{43.0687, 141.3508} : Coordinates{40.7128, -74.0060};
    for (auto _ : state) benchmark::DoNotOptimize(wayBetween(from, to, {}));
}

void BM_ParseCoordinates(benchmark::State& state) {
    const QString text = QStringLiteral("北緯35度40分52.3秒 東経139度46分1.6秒");
    for (auto _ : state) benchmark::DoNotOptimize(parseCoordinates(text));
}

} // namespace

BENCHMARK(BM_WayBetween)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseCoordinates)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
