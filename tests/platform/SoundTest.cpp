// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/CSound.h"
#include "tests/support/Patience.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs the event loop (where the output is closed) until `done`, for at most `limit`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = patience)
{
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// What the sound module writes to the log, caught while a test runs.
struct SoundLog {
    static inline std::vector<std::string> lines;
    QtMessageHandler previous;
    SoundLog()
    {
        lines.clear();
        // What the output does is info, silent unless asked for.
        QLoggingCategory::setFilterRules("kavrim.sound.info=true");
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (std::string(context.category) == "kavrim.sound") lines.push_back(text.toStdString());
        });
    }
    ~SoundLog()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
};

// SDL's output chosen by name for a while, as a sound server that goes and comes back.
struct AudioDriver {
    std::string previous;
    explicit AudioDriver(const char* name)
    {
        const char* current = std::getenv("SDL_AUDIODRIVER");
        previous = current != nullptr ? current : "";
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", previous.c_str(), 1); }
};

// The wave files are generated beside the test program, as beside the game.
TEST(Sound, FindsWaveFilesBesideTheProgramOnly)
{
    EXPECT_EQ(QFileInfo(CSound::Find("jugar.wav")).fileName(), "jugar.wav");
    EXPECT_TRUE(CSound::Find("slot_payoff.wav").startsWith(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(CSound::Find("nothing.wav").isEmpty());
}

// Installed, the program sits in games/ and its sounds in share/games/kavrim beside it.
TEST(Sound, FindsWaveFilesInTheInstalledDataFolder)
{
    const QString dataFolder = QCoreApplication::applicationDirPath() + "/../share/games/kavrim";
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    QFile installed(dataFolder + "/only-installed.wav");
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    EXPECT_EQ(CSound::Find("only-installed.wav"), QFileInfo(installed).absoluteFilePath());
    installed.remove();
}

TEST(Sound, KeepsOnlyTheLatestCallsOnRecord)
{
    CSound sound;
    for (std::size_t i = 0; i < 3 * CSound::recordedCalls; ++i) sound.Play("nothing.wav", CSound::Async);
    sound.Stop();
    ASSERT_EQ(sound.calls.size(), CSound::recordedCalls);
    EXPECT_EQ(sound.calls.back(), "stop");
    EXPECT_EQ(sound.calls.front(), "nothing.wav Async");
}

TEST(Sound, AMissingFilePlaysNothingAndReturns)
{
    CSound sound;
    sound.Play("nothing.wav", CSound::Sync);
    EXPECT_FALSE(sound.OutputOpen());
    sound.Play("jugar.wav", CSound::Loop);
    EXPECT_FALSE(sound.Driver().empty());
    sound.Stop();
    const std::vector<std::string> expected = {"nothing.wav Sync", "jugar.wav Loop", "stop"};
    EXPECT_EQ(sound.calls, expected);
}

// A sound the game waits for is played as any other, on the mixer's own thread: the caller
// goes on at once and is told how long to wait, and the output says when it has let go.
TEST(Sound, ASoundWaitedForSaysHowLongItLastsAndHoldsNobody)
{
    CSound sound;
    // The payout, more than a second long: still sounding when the call has returned.
    const std::chrono::microseconds length = sound.Play("slot_payoff.wav", CSound::Sync);
    EXPECT_GE(length, 1s);
    EXPECT_TRUE(sound.Sounding());
    EXPECT_TRUE(WaitUntil([&]() { return !sound.Sounding(); }));
    EXPECT_EQ(sound.Play("nothing.wav", CSound::Sync), 0us);
}

// The output is opened for a sound and let go once nothing has played for a while; a
// looped sound keeps it until stopped.
TEST(Sound, TheOutputIsOpenOnlyWhileSoundsPlay)
{
    SoundLog log;
    CSound sound;
    sound.closeAfter = 50ms;
    EXPECT_FALSE(sound.OutputOpen());
    sound.Play("stop.wav", CSound::Async);
    sound.Play("stop.wav", CSound::Async);  // on the output still open
    EXPECT_TRUE(sound.OutputOpen());
    EXPECT_TRUE(WaitUntil([&]() { return !sound.OutputOpen(); }));

    sound.Play("jugar.wav", CSound::Loop);
    WaitUntil([]() { return false; }, 2 * sound.closeAfter + 100ms);
    EXPECT_TRUE(sound.OutputOpen());
    sound.Stop();
    EXPECT_TRUE(WaitUntil([&]() { return !sound.OutputOpen(); }));

    // And it opens again for the next one.
    EXPECT_GE(sound.Play("stop.wav", CSound::Sync), 50ms);
    EXPECT_TRUE(sound.OutputOpen());
    EXPECT_TRUE(log.lines.empty());  // nothing went wrong
}

// Sound switched off keeps the game's pace: a sound waited for still takes its length,
// and no output is held. A loop still due comes back with the sound.
TEST(Sound, SwitchedOffTheOutputIsLetGoAndTheTimingKept)
{
    CSound sound;
    sound.Play("jugar.wav", CSound::Loop);
    ASSERT_TRUE(sound.OutputOpen());
    sound.SetEnabled(false);
    EXPECT_FALSE(sound.OutputOpen());
    EXPECT_GE(sound.Play("stop.wav", CSound::Sync), 50ms);
    sound.Play("jugar.wav", CSound::Loop);
    EXPECT_FALSE(sound.OutputOpen());
    sound.SetEnabled(true);
    EXPECT_TRUE(sound.OutputOpen());
    sound.SetVolume(250);
    EXPECT_EQ(sound.Volume(), 100);
    sound.SetVolume(25);
    EXPECT_EQ(sound.Volume(), 25);
}

// No output to open: the game plays on silently, with its timing, and says so once. When
// the output can be opened again, the next sound after a while uses it.
TEST(Sound, WithoutAnOutputTheGamePlaysOnSilentlyUntilItComesBack)
{
    SoundLog log;
    CSound sound;
    sound.retryAfter = 100ms;
    {
        AudioDriver gone("no-such-device");
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(sound.Play("stop.wav", CSound::Sync), 50ms);
            sound.Play("loro.wav", CSound::Loop);
            sound.Stop();
            EXPECT_FALSE(sound.OutputOpen());
            EXPECT_TRUE(sound.Driver().empty());
        }
        EXPECT_EQ(log.lines.size(), 1u);
    }
    sound.Play("stop.wav", CSound::Async);  // too soon after the last try
    EXPECT_FALSE(sound.OutputOpen());
    std::this_thread::sleep_for(sound.retryAfter);
    sound.Play("stop.wav", CSound::Async);
    EXPECT_EQ(sound.Driver(), "dummy");
    EXPECT_EQ(log.lines.size(), 2u);  // and that it is back
}

// An output that goes in the middle of a game (its sound server ended) is opened afresh
// for the next sound; while it cannot be, the game plays on silently.
TEST(Sound, AnOutputLostInTheMiddleOfAGameIsOpenedAgain)
{
    SoundLog log;
    CSound sound;
    sound.retryAfter = 0ms;
    bool lost = false;
    sound.outputLost = [&lost]() { return lost; };
    sound.Play("jugar.wav", CSound::Loop);
    ASSERT_TRUE(sound.OutputOpen());

    lost = true;
    {
        AudioDriver gone("no-such-device");
        EXPECT_GE(sound.Play("stop.wav", CSound::Sync), 50ms);
        EXPECT_FALSE(sound.OutputOpen());
    }
    lost = false;
    sound.Play("stop.wav", CSound::Async);
    EXPECT_TRUE(sound.OutputOpen());
    EXPECT_EQ(sound.Driver(), "dummy");
    EXPECT_EQ(log.lines.size(), 3u);  // gone, silent, back
}

}  // namespace

int main(int argc, char** argv)
{
    // SDL's silent output unless told otherwise: the tests need no sound card.
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
