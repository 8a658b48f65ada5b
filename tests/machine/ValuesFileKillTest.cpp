// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <thread>

#include "machine/CMachine.h"
#include "machine/ValuesFile.h"

namespace {

namespace fs = std::filesystem;

// The machine as it stands after save number n: counters that add up, with a negative bank
// on odd saves and lengths that change from save to save, so that a half-written file would
// rarely still parse; the pot alone tells n back.
CMachine AtSave(int n)
{
    CMachine m;
    m.potUnits = n;
    m.paidUnits = n * 13 + n % 7;
    m.bankUnits = (n % 2 == 1 ? -1 : 1) * (n * 3 + 1);
    m.totalPlays = m.bankUnits + m.potUnits + m.paidUnits;
    m.bonus = n % 11;
    m.megapot = n * 4 % 997;
    for (int reel = 0; reel < 3; ++reel) {
        for (int slot = 0; slot < 3; ++slot) {
            m.reels[reel][slot] = (n + reel * 3 + slot) % 9;
        }
    }
    for (int cell = 0; cell < 9; ++cell) {
        m.upperBoard[cell] = (n + cell) % 7;
    }
    m.ComputeCheckValue();
    return m;
}

bool SameValues(const CMachine& a, const CMachine& b)
{
    bool same = a.totalPlays == b.totalPlays && a.paidUnits == b.paidUnits && a.potUnits == b.potUnits &&
                a.bankUnits == b.bankUnits && a.bonus == b.bonus && a.megapot == b.megapot &&
                a.checkValue == b.checkValue;
    for (int reel = 0; reel < 3; ++reel) {
        for (int slot = 0; slot < 3; ++slot) {
            same = same && a.reels[reel][slot] == b.reels[reel][slot];
        }
    }
    for (int cell = 0; cell < 9; ++cell) {
        same = same && a.upperBoard[cell] == b.upperBoard[cell];
    }
    return same;
}

// Shared with the saving child: the save it began last and the last one it finished.
struct Progress {
    std::atomic<int> begun;
    std::atomic<int> finished;
};

// Saves AtSave(from), AtSave(from + 1), ... until killed.
[[noreturn]] void SaveForever(const std::string& path, int from, Progress* progress)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that failed
    for (int n = from;; ++n) {
        CMachine m = AtSave(n);
        progress->begun.store(n);
        SaveValues(m, path.c_str());
        progress->finished.store(n);
    }
}

// A process saving the values over and over is killed at random moments. After every kill
// the file must load and verify and hold exactly the values of the save before the one that
// was cut, or of that save itself: never a mixture, never a refused file.
TEST(ValuesFileKill, AKilledSaveLeavesTheOldValuesOrTheNewOnes)
{
    std::string pattern = (fs::temp_directory_path() / "kavrim-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    const std::string path = (fs::path(folder) / "KRVMvalues.ram").string();

    void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) Progress{};

    // How long one save takes here (it waits for the disk), so that the kills can be spread
    // over the whole of a save.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point timingStart = Clock::now();
    constexpr int timedSaves = 10;
    for (int n = 0; n < timedSaves; ++n) {
        CMachine m = AtSave(0);
        ASSERT_TRUE(SaveValues(m, path.c_str()));
    }
    const auto saveMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - timingStart).count() / timedSaves;

    // scripts/stress.sh asks for a longer run through KAVRIM_KILLS.
    const char* asked = std::getenv("KAVRIM_KILLS");
    const int kills = asked != nullptr ? std::max(std::atoi(asked), 10) : 300;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> savesToWaitFor(0, 2);
    std::uniform_int_distribution<long> delayMicroseconds(0, saveMicroseconds * 5 / 4 + 1);
    int last = 0;          // the save the file holds
    int killedInSave = 0;  // kills that landed between the start and the end of a save
    int savesFinished = 0;
    for (int kill = 0; kill < kills; ++kill) {
        progress->begun.store(last);
        progress->finished.store(last);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(path, last + 1, progress);
        }
        // Let the child finish a few saves, then cut it somewhere in the next one.
        const int waitFor = last + savesToWaitFor(random);
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
        while (progress->finished.load() < waitFor && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const int begun = progress->begun.load();
        const int finished = progress->finished.load();
        killedInSave += begun != finished ? 1 : 0;
        savesFinished += finished - last;

        ASSERT_TRUE(fs::is_regular_file(path)) << "kill " << kill;
        CMachine loaded;
        LoadValues(loaded, path.c_str());
        const int held = loaded.potUnits;
        ASSERT_TRUE(SameValues(loaded, AtSave(held))) << "kill " << kill << ": mixed values of save " << held;
        ASSERT_TRUE(loaded.VerifyValues()) << "kill " << kill;
        ASSERT_GE(held, finished) << "kill " << kill << ": a finished save was lost";
        ASSERT_TRUE(held == begun || held == begun - 1)
            << "kill " << kill << ": save " << held << " while saving " << begun;
        last = held;
    }
    ::munmap(shared, sizeof(Progress));
    fs::remove_all(folder);

    std::printf("values file: %d saving processes killed, %d of them inside a save, %d saves finished "
                "(%ld us each), none lost or mixed\n",
                kills, killedInSave, savesFinished, static_cast<long>(saveMicroseconds));
    // The kills must land inside saves and the file must move on between them, or the test
    // proves nothing.
    EXPECT_GT(killedInSave, kills / 2);
    EXPECT_GT(savesFinished, kills / 2);
}

}  // namespace
