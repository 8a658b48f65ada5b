#include <gtest/gtest.h>

#include <chrono>

#include <QCoreApplication>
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
