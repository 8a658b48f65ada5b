// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "machine/CMachine.h"
#include "machine/ValuesFile.h"
#include "tests/support/WithoutRootOverride.h"

namespace {

namespace fs = std::filesystem;

// The 25 fields in the order of the file's lines.
std::vector<int*> FileOrder(CMachine& m)
{
    return {
        &m.totalPlays,    &m.paidUnits,     &m.potUnits,      &m.bankUnits,     &m.bonus,
        &m.megapot,       &m.reels[0][0],   &m.reels[1][0],   &m.reels[2][0],   &m.reels[0][1],
        &m.reels[1][1],   &m.reels[2][1],   &m.reels[0][2],   &m.reels[1][2],   &m.reels[2][2],
        &m.upperBoard[0], &m.upperBoard[3], &m.upperBoard[6], &m.upperBoard[1], &m.upperBoard[4],
        &m.upperBoard[7], &m.upperBoard[2], &m.upperBoard[5], &m.upperBoard[8], &m.checkValue,
    };
}

std::vector<int> Values(CMachine& m)
{
    std::vector<int> values;
    for (int* field : FileOrder(m)) {
        values.push_back(*field);
    }
    return values;
}

// A machine whose 25 values are all different from a new machine's and from each other.
CMachine Marked()
{
    CMachine m;
    int value = 9001;
    for (int* field : FileOrder(m)) {
        *field = value++;
    }
    return m;
}

// A played machine with negative values in it; its check value is left to the save.
CMachine Played()
{
    CMachine m;
    m.totalPlays = 1234;
    m.paidUnits = 1300;
    m.potUnits = 246;
    m.bankUnits = -312;
    m.bonus = 57;
    m.megapot = 88;
    const int reels[3][3] = {{1, 4, 0}, {8, 8, 2}, {3, 5, 7}};
    for (int reel = 0; reel < 3; ++reel) {
        for (int slot = 0; slot < 3; ++slot) {
            m.reels[reel][slot] = reels[reel][slot];
        }
    }
    for (int cell = 0; cell < 9; ++cell) {
        m.upperBoard[cell] = (cell * 5) % 7;
    }
    m.upperBoard[8] = -3;
    return m;
}

std::string Lines(const std::vector<std::string>& lines, const char* end)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

std::vector<std::string> TextsOf(CMachine m)
{
    m.ComputeCheckValue();
    std::vector<std::string> lines;
    for (int value : Values(m)) {
        lines.push_back(std::to_string(value));
    }
    return lines;
}

class ValuesFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kavrim-values-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (fs::path(folder) / "KRVMvalues.ram").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& text, const std::string& to = {})
    {
        std::ofstream(to.empty() ? path : to, std::ios::binary) << text;
    }
    std::string Read()
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> FolderEntries()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::string folder;
    std::string path;
};

TEST_F(ValuesFile, SaveWritesTheTwentyFiveLinesWithCrLf)
{
    CMachine m = Played();
    ASSERT_TRUE(SaveValues(m, path.c_str()));
    const std::string expected = "1234\r\n1300\r\n246\r\n-312\r\n57\r\n88\r\n"     // counters
                                 "1\r\n8\r\n3\r\n4\r\n8\r\n5\r\n0\r\n2\r\n7\r\n"   // reels, bottom row first
                                 "0\r\n1\r\n2\r\n5\r\n6\r\n0\r\n3\r\n4\r\n-3\r\n"  // board cells 0 3 6, 1 4 7, 2 5 8
                                 + std::to_string(m.checkValue) + "\r\n";
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"KRVMvalues.ram"});  // no file left beside it
}

TEST_F(ValuesFile, RoundTripRestoresEveryValueAndVerifies)
{
    for (CMachine saved : {Played(), CMachine{}}) {
        ASSERT_TRUE(SaveValues(saved, path.c_str()));
        CMachine loaded = Marked();
        LoadValues(loaded, path.c_str());
        EXPECT_EQ(Values(loaded), Values(saved));
        EXPECT_TRUE(loaded.VerifyValues());
        EXPECT_EQ(loaded.bankUnits, saved.bankUnits);
    }
}

TEST_F(ValuesFile, LineEndsAndBlankSpaceDoNotMatter)
{
    const std::vector<std::string> lines = TextsOf(Played());
    CMachine fromCrLf = Marked();
    Write(Lines(lines, "\r\n"));
    LoadValues(fromCrLf, path.c_str());
    for (const char* end : {"\n", " ", "\t\n\n", "\r\n \r\n"}) {
        CMachine other = Marked();
        Write(Lines(lines, end));
        LoadValues(other, path.c_str());
        EXPECT_EQ(Values(other), Values(fromCrLf));
    }
    EXPECT_TRUE(fromCrLf.VerifyValues());
    CMachine noFinalEnd = Marked();
    Write(Lines(lines, "\n").substr(0, Lines(lines, "\n").size() - 1));
    LoadValues(noFinalEnd, path.c_str());
    EXPECT_EQ(Values(noFinalEnd), Values(fromCrLf));
}

TEST_F(ValuesFile, NoFileOrAnEmptyOneStartsANewMachine)
{
    CMachine missing;
    LoadValues(missing, path.c_str());
    CMachine fresh;
    EXPECT_EQ(Values(missing), Values(fresh));
    EXPECT_TRUE(missing.VerifyValues());

    Write("");
    CMachine empty;
    LoadValues(empty, path.c_str());
    EXPECT_EQ(empty.reels[1][1], Watermelon);
    EXPECT_TRUE(empty.VerifyValues());
}

// Damage at one line: the values before it are read, that one and every later one keep
// what they had.
TEST_F(ValuesFile, AFailedReadStopsEveryLaterRead)
{
    struct Case {
        int line;  // 1 to 25; 0 = file cut after `read` lines
        const char* text;
        int read;   // values taken from the file
        int value;  // what the last value read holds when the damage is on that line
    };
    const Case cases[] = {
        {0, "", 0, 0},
        {0, "", 10, 0},
        {0, "", 24, 0},
        {5, "abc", 4, 0},
        {5, "x12", 4, 0},
        {7, "-", 6, 0},
        {7, "- 4", 6, 0},
        {3, "2147483648", 2, 0},
        {3, "-2147483649", 2, 0},
        {3, "99999999999999999999", 2, 0},
        {1, "0x10", 1, 0},    // reads 0, then stops at the x
        {7, "12abc", 7, 12},  // reads 12, then stops at the a
        {7, "3.5", 7, 3},
        {16, "2147483647", 25, INT_MAX},
        {16, "-2147483648", 25, INT_MIN},
        {16, "+6", 25, 6},
        {16, "006", 25, 6},
    };
    const std::vector<std::string> good = TextsOf(Played());
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        if (c.line == 0) {
            lines.resize(static_cast<std::size_t>(c.read));
        } else {
            lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        }
        Write(Lines(lines, "\r\n"));
        CMachine m = Marked();
        const std::vector<int> before = Values(m);
        LoadValues(m, path.c_str());
        const std::vector<int> after = Values(m);
        SCOPED_TRACE(testing::Message() << "line " << c.line << " \"" << c.text << "\"");
        for (int i = 0; i < 25; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            if (i + 1 == c.line && i < c.read) {
                EXPECT_EQ(after[at], c.value);
            } else if (i < c.read) {
                EXPECT_EQ(after[at], std::stoi(good[at])) << "line " << i + 1;
            } else {
                EXPECT_EQ(after[at], before[at]) << "line " << i + 1;
            }
        }
    }
}

TEST_F(ValuesFile, HandEditedCountersAreRefusedAfterLoading)
{
    struct Case {
        int line;
        int delta;
    };
    // Bonus alone; plays and bank together (they add up, the check does not); a check value
    // alone; a cut file.
    const Case cases[] = {{5, 10}, {6, 1}, {1, 5}, {25, 1}, {0, 0}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = TextsOf(Played());
        if (c.line == 0) {
            lines.resize(4);
        } else {
            lines[static_cast<std::size_t>(c.line - 1)] =
                std::to_string(std::stoi(lines[static_cast<std::size_t>(c.line - 1)]) + c.delta);
        }
        if (c.line == 1) {
            lines[3] = std::to_string(std::stoi(lines[3]) + c.delta);
        }
        Write(Lines(lines, "\r\n"));
        CMachine m;
        LoadValues(m, path.c_str());
        EXPECT_FALSE(m.VerifyValues()) << "line " << c.line;
        EXPECT_EQ(m.totalPlays + m.paidUnits + m.potUnits + m.bankUnits + m.bonus + m.megapot, 0);
    }
}

TEST_F(ValuesFile, ASaveThatCannotBeWrittenLeavesTheOldFile)
{
    CMachine old = Played();
    ASSERT_TRUE(SaveValues(old, path.c_str()));
    const std::string oldText = Read();

    // The new content cannot be written beside the old file.
    fs::create_directory(path + ".new");
    CMachine newer = Played();
    newer.bonus = 99;
    EXPECT_FALSE(SaveValues(newer, path.c_str()));
    EXPECT_EQ(Read(), oldText);
    fs::remove(path + ".new");

    // The old file cannot be replaced: nothing is left behind.
    const std::string blocked = (fs::path(folder) / "taken").string();
    fs::create_directories(fs::path(blocked) / "inside");
    EXPECT_FALSE(SaveValues(newer, blocked.c_str()));
    EXPECT_TRUE(fs::is_directory(fs::path(blocked) / "inside"));
    EXPECT_FALSE(fs::exists(blocked + ".new"));

    // No such folder.
    const std::string nowhere = (fs::path(folder) / "missing" / "KRVMvalues.ram").string();
    EXPECT_FALSE(SaveValues(newer, nowhere.c_str()));
    EXPECT_FALSE(fs::exists(nowhere));

    // And a later save that can be written replaces it.
    EXPECT_TRUE(SaveValues(newer, path.c_str()));
    CMachine loaded;
    LoadValues(loaded, path.c_str());
    EXPECT_EQ(loaded.bonus, 99);
    EXPECT_TRUE(loaded.VerifyValues());
}

// The folder of a values file is made with whatever is missing above it; when it cannot
// be, the reason names the folder that could not be made, not the file that then is not
// there.
TEST_F(ValuesFile, TheFolderIsMadeOrTheFolderInTheWayIsNamed)
{
    const std::string deep = folder + "/state/kavrim/KRVMvalues.ram";
    std::string why;
    EXPECT_TRUE(MakeValuesFolder(deep.c_str(), &why)) << why;
    EXPECT_TRUE(fs::is_directory(folder + "/state/kavrim"));
    EXPECT_TRUE(MakeValuesFolder(deep.c_str(), &why)) << why;  // already there

    Write("not a folder", folder + "/file");
    fs::create_directory(folder + "/locked");
    fs::permissions(folder + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::string values;
        std::string why;
    };
    const Case cases[] = {
        {folder + "/file/kavrim/KRVMvalues.ram", "cannot make the folder " + folder + "/file: Not a directory"},
        {folder + "/locked/kavrim/KRVMvalues.ram",
         "cannot make the folder " + folder + "/locked/kavrim: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        bool made = true;
        {
            CWithoutRootOverride asAPlayer;
            made = MakeValuesFolder(c.values.c_str(), &why);
        }
        EXPECT_FALSE(made);
        EXPECT_EQ(why, c.why);
    }
    fs::permissions(folder + "/locked", fs::perms::owner_all);
}

TEST_F(ValuesFile, ARelativeNameIsSavedInTheCurrentFolder)
{
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    CMachine m = Played();
    const bool saved = SaveValues(m, "KRVMvalues.ram");
    fs::current_path(here);
    EXPECT_TRUE(saved);
    CMachine loaded;
    LoadValues(loaded, path.c_str());
    EXPECT_EQ(loaded.totalPlays, 1234);
}

}  // namespace

namespace {

// What may stand under the values file's name without being a regular file. The machine
// starts new, waits for nothing and leaves it exactly as it found it.
TEST_F(ValuesFile, WhatIsNotARegularFileIsNeitherReadNorReplaced)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link into nowhere", [](const std::string& p) { fs::create_symlink("missing/KRVMvalues.ram", p); }},
        {"a link to itself", [](const std::string& p) { fs::create_symlink("KRVMvalues.ram", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path);
        const fs::file_status before = fs::symlink_status(path);
        const std::string linkBefore = fs::is_symlink(before) ? fs::read_symlink(path).string() : "";

        CMachine m;
        std::string why;
        EXPECT_EQ(LoadValues(m, path.c_str(), &why), ValuesLoad::Unusable);
        EXPECT_FALSE(why.empty());
        CMachine fresh;
        EXPECT_EQ(Values(m), Values(fresh));
        EXPECT_TRUE(m.VerifyValues());

        CMachine played = Played();
        why.clear();
        EXPECT_FALSE(SaveValues(played, path.c_str(), &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        if (!linkBefore.empty()) {
            EXPECT_EQ(fs::read_symlink(path).string(), linkBefore);
        }
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"KRVMvalues.ram"});
        fs::remove(path);
    }
}

// A link to a regular file elsewhere is the player's choice: it is read, and a save
// replaces the file it names, keeping the link.
TEST_F(ValuesFile, ALinkToAFileIsFollowedAndKept)
{
    fs::create_directory(fs::path(folder) / "elsewhere");
    const std::string target = (fs::path(folder) / "elsewhere" / "counters").string();
    CMachine first = Played();
    ASSERT_TRUE(SaveValues(first, target.c_str()));
    fs::create_symlink("elsewhere/counters", path);

    CMachine loaded;
    EXPECT_EQ(LoadValues(loaded, path.c_str()), ValuesLoad::Read);
    EXPECT_EQ(loaded.totalPlays, 1234);
    loaded.bonus = 77;
    ASSERT_TRUE(SaveValues(loaded, path.c_str()));
    EXPECT_TRUE(fs::is_symlink(path));
    CMachine again;
    LoadValues(again, target.c_str());
    EXPECT_EQ(again.bonus, 77);
    EXPECT_TRUE(again.VerifyValues());
}

// A save that cannot be written whole (a full disk, a file size limit) leaves the old file
// byte for byte and nothing beside it. The limit is set in a child process, whose writes
// fail with EFBIG once SIGXFSZ is ignored, as the window ignores it.
TEST_F(ValuesFile, ASaveCutByAFileSizeLimitLeavesTheOldFileWhole)
{
    CMachine old;
    old.totalPlays = 5;
    old.bankUnits = 5;
    ASSERT_TRUE(SaveValues(old, path.c_str()));
    const std::string oldText = Read();

    CMachine larger = Played();
    larger.totalPlays = 2000001234;
    larger.paidUnits = 2000001300;
    larger.megapot = -1999999999;
    const long newSize = static_cast<long>(Lines(TextsOf(larger), "\r\n").size());
    ASSERT_GT(newSize, static_cast<long>(oldText.size()));

    for (const long limit : {0L, 1L, 40L, static_cast<long>(oldText.size()), newSize - 1}) {
        SCOPED_TRACE(limit);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(3);
            CMachine m = larger;
            std::string why;
            const bool saved = SaveValues(m, path.c_str(), &why);
            ::_exit(saved ? 0 : why.empty() ? 2 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);  // refused, with a reason
        EXPECT_EQ(Read(), oldText);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"KRVMvalues.ram"});
    }

    // Without a limit the same save goes through.
    EXPECT_TRUE(SaveValues(larger, path.c_str()));
    EXPECT_EQ(static_cast<long>(Read().size()), newSize);
}

}  // namespace
