// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How quickly the window comes up, against a bare Qt window started the same way, and in how
// much memory; how long a spin lasts on the real frame clock, how often it reaches the
// screen, what it costs the processor, how long the event loop ever waits behind a spin,
// and how quickly a sound starts. Run on a real display
// (Xvfb will do) and sound server; the figures are reported as counters, the start's also
// as a table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "machine/CMachine.h"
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

// Lets the window run as it would on its own. QTest::qWait would wake every 10 ms to look
// for events and be counted as the window's own work.
void Idle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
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
        dlg.Presentation().StopTimer();
    }
}
BENCHMARK(WindowOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Runs `sequence` as the window runs a press, until it has ended.
void RunToItsEnd(CTestedDlg& dlg, const std::function<void()>& sequence)
{
    QEventLoop loop;
    QObject::connect(&dlg.Runner(), &CSequenceRunner::Ended, &loop, &QEventLoop::quit);
    dlg.Runner().Run(sequence);
    if (dlg.Runner().Running()) loop.exec();
}

// One full spin at a given reel speed, on the real frame clock, as a press runs it.
void SpinAll(benchmark::State& state)
{
    CTestedDlg dlg;
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window was never exposed");
    dlg.Presentation().StopTimer();
    dlg.ReelSpeed() = static_cast<int>(state.range(0));
    long long flushes = 0;
    double busy = 0, wall = 0;
    for (auto _ : state) {
        const long long before = dlg.Surface()->Flushes();
        const double cpu = ProcessorSeconds();
        const auto start = Clock::now();
        RunToItsEnd(dlg, [&dlg]() { dlg.Game().SpinAll(); });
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

// The longest the event loop went without turning: a timer that asks every millisecond
// finds it late by that much. What a window manager's ping or a screen reader's query
// would have waited for, at most.
class CStallWatch {
public:
    CStallWatch()
    {
        beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&beat, &QTimer::timeout, [this]() {
            const auto now = Clock::now();
            const double late = std::chrono::duration<double, std::milli>(now - last).count() - 1.0;
            longest = std::max(longest, late);
            if (late > 100.0) ++over100;
            last = now;
        });
    }
    void Start()
    {
        longest = 0;
        over100 = 0;
        last = Clock::now();
        beat.start(1);
    }
    double longest = 0;  // ms
    int over100 = 0;

private:
    QTimer beat;
    Clock::time_point last;
};

// The event loop's longest stall through the start-up spin (the calibration's spin and the
// one after it) and through ten rounds of play on the real frame clock and sound: a press
// of JUGAR, and of COBRAR when a prize shows, each once the last has ended.
void EventLoopStalls(benchmark::State& state)
{
    for (auto _ : state) {
        // From the moment the window is on screen, where a window manager starts to ping it.
        CStallWatch watch;
        CTestedDlg dlg;
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window was never exposed");
        watch.Start();
        if (!QTest::qWaitFor([&dlg]() { return dlg.Widgets().playButton->isEnabled(); }, 30000))
            state.SkipWithError("the start-up spin never ended");
        state.counters["startup_longest_stall_ms"] = watch.longest;
        state.counters["startup_stalls_over_100ms"] = watch.over100;
        watch.Start();
        const long long framesBefore = dlg.Presentation().FramesShown();
        const auto playStart = Clock::now();
        for (int round = 0; round < 10; ++round) {
            QTest::mouseClick(dlg.Widgets().playButton, Qt::LeftButton);
            dlg.Settle(30000);
            if (dlg.Machine().baseState == BasePrizeShowing) {
                QTest::mouseClick(dlg.Widgets().collectButton, Qt::LeftButton);
                dlg.Settle(30000);
            }
        }
        state.counters["play_longest_stall_ms"] = watch.longest;
        state.counters["play_stalls_over_100ms"] = watch.over100;
        state.counters["frames_shown_per_s"] =
            static_cast<double>(dlg.Presentation().FramesShown() - framesBefore) / Seconds(Clock::now() - playStart);
        dlg.Presentation().StopTimer();
    }
}
BENCHMARK(EventLoopStalls)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int greetingMilliseconds = 10000;

// The idle window once the greeting has settled: the share of one core it keeps using.
void IdleWindow(benchmark::State& state)
{
    CTestedDlg dlg;
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window was never exposed");
    dlg.Presentation().StopTimer();
    // The greeting's letters settle on the message line's own timer within some seven
    // seconds; what is measured is the window after it, as a player leaves it.
    Idle(greetingMilliseconds);
    double busy = 0, wall = 0;
    for (auto _ : state) {
        const double cpu = ProcessorSeconds();
        const auto start = Clock::now();
        Idle(2000);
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

// One start of a program, as a desktop starts it: its own process, on the display at hand.
struct Start {
    double onScreenMs = NAN;                         // from starting the process to its first frame on screen
    double processorMs = NAN;                        // the processor time it had used by then
    double residentMb = NAN;                         // its resident memory a second later, while the greeting runs
    double idleTicks = NAN;                          // processor ticks in 10 s once the start's animation is over
    double idleResidentMb = NAN;                     // its resident memory then, with what it loaded meanwhile
    std::vector<std::pair<QString, double>> stages;  // kavrim.start's stages, in ms, in order
};

double Median(std::vector<double> values)
{
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Median(const std::vector<Start>& starts, double Start::*figure)
{
    std::vector<double> values;
    for (const Start& s : starts) values.push_back(s.*figure);
    return Median(values);
}

// utime + stime of /proc/PID/stat, in clock ticks; -1 when the process has gone.
long long ProcessorTicks(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which is in parentheses, from field 3 on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

double ResidentMb(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return NAN;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return NAN;
}

// Starts the program, reads the stages of its start from kavrim.start, then its memory and,
// when asked, its idle processor time; then ends it.
Start RunOnce(const QString& program, const QProcessEnvironment& environment, bool measureIdle)
{
    static const QRegularExpression stageLine(R"(kavrim\.start: (\S.*\S)\s+([0-9.]+) ms  \(at)");
    static const QRegularExpression onScreenLine(R"(on screen: .* ([0-9.]+) ms of processor; clock ([0-9]+) us)");
    Start start;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);  // where Qt's log goes
    const Clock::time_point began = Clock::now();
    process.start(program, QStringList());
    QByteArray said;
    while (std::isnan(start.onScreenMs) && process.waitForReadyRead(30000)) {
        said += process.readAllStandardError();
        while (said.contains('\n')) {
            const QString line = QString::fromUtf8(said.left(said.indexOf('\n')));
            said.remove(0, said.indexOf('\n') + 1);
            if (const QRegularExpressionMatch stage = stageLine.match(line); stage.hasMatch())
                start.stages.emplace_back(stage.captured(1), stage.captured(2).toDouble());
            if (const QRegularExpressionMatch on = onScreenLine.match(line); on.hasMatch()) {
                // The program's monotonic clock is this one: steady_clock is CLOCK_MONOTONIC.
                const Clock::time_point shown{std::chrono::microseconds(on.captured(2).toLongLong())};
                start.onScreenMs = std::chrono::duration<double, std::milli>(shown - began).count();
                start.processorMs = on.captured(1).toDouble();
            }
        }
    }
    const qint64 pid = process.processId();
    if (!std::isnan(start.onScreenMs)) {
        QThread::msleep(1000);
        start.residentMb = ResidentMb(pid);
        if (measureIdle) {
            // The greeting, the reels' first spin two seconds after it, the sound library
            // loaded after that and the sound's output let go of are all over by now.
            QThread::msleep(15000);
            const long long before = ProcessorTicks(pid);
            QThread::msleep(10000);
            const long long after = ProcessorTicks(pid);
            if (before >= 0 && after >= 0) start.idleTicks = static_cast<double>(after - before);
            start.idleResidentMb = ResidentMb(pid);
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished(5000);
    return start;
}

// kavrim against a bare Qt dialog of its size (bare-window, built beside it), started in
// turn on the same display. A round starts the bare window, kavrim with an empty picture
// cache (a first start), the bare window again and kavrim with the cache the first left.
// Prints the medians, kavrim's against the bare window's, and the stages of kavrim's start.
// KAVRIM_START_ROUNDS sets the rounds (6); the idle time is measured in the last two.
void StartAgainstBareWindow(benchmark::State& state)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const int rounds = qEnvironmentVariableIsSet("KAVRIM_START_ROUNDS")
                           ? std::max(1, qEnvironmentVariableIntValue("KAVRIM_START_ROUNDS"))
                           : 6;
    std::vector<Start> bare, first, later;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const bool idle = round >= rounds - 2;
            const QTemporaryDir home;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
                environment.insert(name, home.path() + "/" + name);
            environment.insert("QT_LOGGING_RULES", "kavrim.start.info=true");
            environment.insert("SDL_AUDIODRIVER", "dummy");
            bare.push_back(RunOnce(folder + "/bare-window", environment, idle));
            first.push_back(RunOnce(folder + "/kavrim", environment, false));
            bare.push_back(RunOnce(folder + "/bare-window", environment, false));
            later.push_back(RunOnce(folder + "/kavrim", environment, idle));
        }
    }
    if (std::isnan(Median(later, &Start::onScreenMs)) || std::isnan(Median(bare, &Start::onScreenMs))) {
        state.SkipWithError("no start reported its first frame (kavrim.start)");
        return;
    }
    const double bareTime = Median(bare, &Start::onScreenMs);
    const double bareMemory = Median(bare, &Start::residentMb);
    std::printf("\n%d rounds, medians         %12s %12s %12s %12s %14s\n", rounds, "on screen", "processor", "resident",
                "idle ticks", "resident idle");
    for (const auto& [name, starts] : {std::pair{"bare window", &bare}, std::pair{"kavrim, first start", &first},
                                       std::pair{"kavrim, later starts", &later}})
        std::printf("%-26s %9.0f ms %9.0f ms %9.1f MB %8.0f/10 s %11.1f MB\n", name,
                    Median(*starts, &Start::onScreenMs), Median(*starts, &Start::processorMs),
                    Median(*starts, &Start::residentMb), Median(*starts, &Start::idleTicks),
                    Median(*starts, &Start::idleResidentMb));
    const double timeFirst = Median(first, &Start::onScreenMs) / bareTime;
    const double timeLater = Median(later, &Start::onScreenMs) / bareTime;
    const double memoryFirst = Median(first, &Start::residentMb) / bareMemory;
    const double memoryLater = Median(later, &Start::residentMb) / bareMemory;
    std::printf("kavrim / bare window: time %.2fx first, %.2fx later; memory %.2fx first, %.2fx later\n", timeFirst,
                timeLater, memoryFirst, memoryLater);
    std::printf("\n%-26s %12s %12s\n", "kavrim's stages, medians", "first", "later");
    for (const auto& [stage, unused] : later.front().stages) {
        auto of = [&stage](const std::vector<Start>& starts) {
            std::vector<double> times;
            for (const Start& s : starts)
                for (const auto& [name, ms] : s.stages)
                    if (name == stage) times.push_back(ms);
            return Median(times);
        };
        std::printf("%-26s %9.1f ms %9.1f ms\n", qPrintable(stage), of(first), of(later));
    }
    std::fflush(stdout);
    state.counters["time_ratio_first"] = timeFirst;
    state.counters["time_ratio_later"] = timeLater;
    state.counters["memory_ratio"] = std::max(memoryFirst, memoryLater);
    state.counters["idle_ticks_per_10s"] = Median(later, &Start::idleTicks);
}
BENCHMARK(StartAgainstBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The windows measured here keep their counters and their picture cache in scratch
    // folders, never in the home folder of whoever runs the benchmark.
    QTemporaryDir state, cache;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The window reads and writes its values file in the current folder: use a scratch one.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
