// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/CSound.h"

namespace {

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
    EXPECT_FALSE(sound.Driver().empty());  // a device, or the silent output
    sound.Play("nothing.wav", CSound::Sync);
    sound.Play("jugar.wav", CSound::Loop);
    sound.Stop();
    const std::vector<std::string> expected = {"nothing.wav Sync", "jugar.wav Loop", "stop"};
    EXPECT_EQ(sound.calls, expected);
}

TEST(Sound, ASynchronousSoundHoldsTheCallerUntilItHasPlayed)
{
    CSound sound;
    const auto start = std::chrono::steady_clock::now();
    sound.Play("stop.wav", CSound::Sync);
    const auto held = std::chrono::steady_clock::now() - start;
    // stop.wav is a click of about 80 ms; the silent output keeps that length too.
    EXPECT_GE(held, std::chrono::milliseconds(50));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
