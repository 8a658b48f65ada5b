// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "machine/CMachine.h"
#include "machine/CValuesLock.h"
#include "machine/ValuesFile.h"
#include "tests/support/WithoutRootOverride.h"

namespace {

namespace fs = std::filesystem;

class ValuesLock : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kavrim-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder + "/KRVMvalues.ram";
    }
    void TearDown() override
    {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    std::string folder;
    std::string path;
};

// One holder at a time, whatever path leads to the file (a link, a relative name); the
// others learn who holds it; once it is let go, the next one takes it and nothing is left
// beside the values file.
TEST_F(ValuesLock, OneHolderAtATimeWhateverPathNamesTheFile)
{
    fs::create_directory(folder + "/sub");
    fs::create_symlink(path, folder + "/link.ram");
    CMachine m;
    ASSERT_TRUE(SaveValues(m, path.c_str()));

    CValuesLock game;
    ASSERT_EQ(game.Take(path, "kavrim"), CValuesLock::Outcome::Held);
    EXPECT_TRUE(fs::exists(path + ".lock"));
    const fs::path here = fs::current_path();
    fs::current_path(folder + "/sub");
    const std::string others[] = {folder + "/link.ram", "../KRVMvalues.ram", path};
    for (const std::string& other : others) {
        SCOPED_TRACE(other);
        CValuesLock second;
        EXPECT_EQ(second.Take(other, "kavrim-sim"), CValuesLock::Outcome::InUse);
        EXPECT_EQ(second.HolderProgram(), "kavrim");
        EXPECT_EQ(second.HolderProcess(), ::getpid());
        EXPECT_EQ(second.Holder(), "kavrim (process " + std::to_string(::getpid()) + ")");
        EXPECT_FALSE(second.Held());
    }
    fs::current_path(here);
    EXPECT_EQ(CanonicalValuesPath(folder + "/link.ram"), CanonicalValuesPath(path));
    // A file that is not there yet is named by its folder's real place.
    EXPECT_EQ(CanonicalValuesPath(folder + "/sub/../new.ram"), fs::canonical(folder).string() + "/new.ram");

    game.Release();
    EXPECT_FALSE(fs::exists(path + ".lock"));
    CValuesLock next;
    EXPECT_EQ(next.Take(folder + "/link.ram", "kavrim-sim"), CValuesLock::Outcome::Held);
}

// A holder killed outright (SIGKILL) leaves its lock file behind but no lock: the next
// start takes it at once.
TEST_F(ValuesLock, AKilledHoldersLockIsTakenAtOnce)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        CValuesLock lock;
        const char held = lock.Take(path, "kavrim") == CValuesLock::Outcome::Held ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) std::_Exit(1);
        ::pause();
        std::_Exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    CValuesLock meanwhile;
    EXPECT_EQ(meanwhile.Take(path, "kavrim"), CValuesLock::Outcome::InUse);
    EXPECT_EQ(meanwhile.HolderProcess(), holder);

    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    EXPECT_TRUE(fs::exists(path + ".lock"));
    CValuesLock after;
    EXPECT_EQ(after.Take(path, "kavrim"), CValuesLock::Outcome::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Processes taking and letting go as fast as they can, removing the lock file each time:
// never are two holders at once, however the removals and the new lock files interleave.
TEST_F(ValuesLock, NeverTwoHoldersWhileLockFilesComeAndGo)
{
    struct Shared {
        std::atomic<int> holders{0};
        std::atomic<int> most{0};
        std::atomic<int> taken{0};
    };
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* shared = new (memory) Shared{};
    constexpr int processes = 4;
    constexpr int rounds = 1000;
    std::vector<pid_t> children;
    for (int n = 0; n < processes; ++n) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 0; round < rounds; ++round) {
                CValuesLock lock;
                if (lock.Take(path, "kavrim") != CValuesLock::Outcome::Held) continue;
                const int now = shared->holders.fetch_add(1) + 1;
                int most = shared->most.load();
                while (now > most && !shared->most.compare_exchange_weak(most, now)) {
                }
                shared->taken.fetch_add(1);
                std::this_thread::yield();  // held a while, for the others to meet the file as it goes
                shared->holders.fetch_sub(1);
            }
            std::_Exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(shared->most.load(), 1);
    EXPECT_GT(shared->taken.load(), 0);
    EXPECT_FALSE(fs::exists(path + ".lock"));
    ::munmap(memory, sizeof(Shared));
}

// Where no lock can be made, the reason is the folder's, and the values file is not
// touched.
TEST_F(ValuesLock, AFolderThatCannotBeWrittenMakesNoLockAndSaysWhy)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string why;
    CValuesLock lock;
    {
        CWithoutRootOverride asAPlayer;
        EXPECT_EQ(lock.Take(path, "kavrim", &why), CValuesLock::Outcome::Impossible);
    }
    EXPECT_EQ(why, "no lock can be made in " + fs::canonical(folder).string() + ": Permission denied");
    EXPECT_FALSE(lock.Held());
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
