// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How quickly the window comes up, how long a spin lasts on the real frame clock, how often
// it reaches the screen, what it costs the processor, and how quickly a sound starts. Run
// on a real display (Xvfb will do) and sound server; the figures are reported as counters.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/CTestedDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}
double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The window, from construction (values file, pictures, displays) to being exposed.
void WindowOnScreen(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        CTestedDlg dlg;
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window was never exposed");
        QApplication::processEvents();
        state.SetIterationTime(Seconds(Clock::now() - start));
        dlg.Timer().stop();
    }
}
BENCHMARK(WindowOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One full spin at a given reel speed, on the real frame clock.
void SpinAll(benchmark::State& state)
{
    CTestedDlg dlg;
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window was never exposed");
    dlg.Timer().stop();
    dlg.ReelSpeed() = static_cast<int>(state.range(0));
    long long flushes = 0;
    double busy = 0, wall = 0;
    for (auto _ : state) {
        const long long before = dlg.Surface()->Flushes();
        const double cpu = ProcessorSeconds();
        const auto start = Clock::now();
        dlg.Game().SpinAll();
        const double took = Seconds(Clock::now() - start);
        state.SetIterationTime(took);
        busy += ProcessorSeconds() - cpu;
        wall += took;
        flushes += dlg.Surface()->Flushes() - before;
    }
    state.counters["flushes_per_s"] = static_cast<double>(flushes) / wall;
    state.counters["cpu_percent"] = 100.0 * busy / wall;
}
BENCHMARK(SpinAll)->Arg(0)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The idle window once the greeting has settled: the share of one core it keeps using.
void IdleWindow(benchmark::State& state)
{
    CTestedDlg dlg;
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window was never exposed");
    dlg.Timer().stop();
    QTest::qWait(3000);
    double busy = 0, wall = 0;
    for (auto _ : state) {
        const double cpu = ProcessorSeconds();
        const auto start = Clock::now();
        QTest::qWait(2000);
        const double took = Seconds(Clock::now() - start);
        state.SetIterationTime(took);
        busy += ProcessorSeconds() - cpu;
        wall += took;
    }
    state.counters["cpu_percent"] = 100.0 * busy / wall;
    // In the units of /proc/PID/stat, as a player would measure it: ticks in 10 s.
    state.counters["cpu_ticks_per_10s"] = 10.0 * busy / wall * static_cast<double>(sysconf(_SC_CLK_TCK));
    // Nothing plays: no audio stream may be left running.
    state.counters["sound_output_open"] = dlg.Sound().OutputOpen() ? 1 : 0;
}
BENCHMARK(IdleWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// How long a sound takes to start: with the output still open from the last sound, and
// with it closed, as after a pause, when it is opened first (on the sound server at hand).
void SoundStart(benchmark::State& state)
{
    const bool fromClosed = state.range(0) != 0;
    CSound sound;
    sound.closeAfter = std::chrono::milliseconds(0);
    for (auto _ : state) {
        if (fromClosed) {
            sound.Stop();
            while (sound.OutputOpen()) QTest::qWait(1);
        }
        const auto start = Clock::now();
        sound.Play("stop.wav", CSound::Async);
        state.SetIterationTime(Seconds(Clock::now() - start));
        if (!sound.OutputOpen()) state.SkipWithError("no sound output");
    }
    state.SetLabel(sound.Driver());
}
BENCHMARK(SoundStart)
    ->ArgName("closed")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window reads and writes its values file in the current folder: use a scratch one.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
