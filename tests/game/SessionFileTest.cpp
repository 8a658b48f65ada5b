// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session file: what the writer writes, what the reader reads back, and every way a
// file can be refused, each with its line and its reason.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "game/CSessionReader.h"
#include "game/CSessionWriter.h"
#include "machine/CMachine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using SessionFileTest = TemporaryFolderTest;

// What a reader makes of a text: the header's seed, every item in order as text, and the
// error it stopped at ("" when it reached the end).
struct Reading {
    SessionHeader header;
    // Inputs read as "7 play" and checkpoints as "= 1 0 0 1 0 0", with single spaces whatever the
    // file had. Items read before an error are kept.
    std::vector<std::string> items;
    std::string error;
};

Reading Read(const std::string& text)
{
    Reading reading;
    // fmemopen may refuse a size of zero, so an empty text is read from /dev/null, which is at its
    // end at once. The const_cast is sound because the file is opened for reading only.
    std::FILE* file =
        text.empty() ? std::fopen("/dev/null", "rb") : fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    CSessionReader reader(file);
    // The header has to be read before the first Next. If it is refused there are no items, only
    // the error. The reader leaves the file open, so both ways out close it here.
    if (!reader.ReadHeader(reading.header)) {
        reading.error = reader.Error();
        std::fclose(file);
        return reading;
    }
    // Both are reused by every call of Next; the item it returns says which of the two to look at.
    SessionEvent event;
    SessionCounters c;
    while (true) {
        const CSessionReader::Item item = reader.Next(event, c);
        if (item == CSessionReader::Item::Input)
            reading.items.push_back(std::to_string(event.ticks) + " " + InputWord(event.input) +
                                    (event.input == SessionInput::Speed ? " " + std::to_string(event.speed) : ""));
        else if (item == CSessionReader::Item::Checkpoint)
            reading.items.push_back("= " + std::to_string(c.totalPlays) + " " + std::to_string(c.paidUnits) + " " +
                                    std::to_string(c.potUnits) + " " + std::to_string(c.bankUnits) + " " +
                                    std::to_string(c.bonus) + " " + std::to_string(c.megapot));
        else {
            // The end of the file and an error both stop the loop, but only an error leaves a
            // text, so "" means the whole file was read.
            if (item == CSessionReader::Item::Error) reading.error = reader.Error();
            break;
        }
    }
    std::fclose(file);
    return reading;
}

// The header of a new machine, as the writer writes it.
const std::string newMachineHeader = "kavrim-session 1\n"
                                     "program 1.2.0\n"
                                     "seed 42\n"
                                     "speed 0\n"
                                     "values 0 0 0 0 0 0 1 4 0 2 5 6 3 7 8 1 4 0 2 5 2 3 0 1 104729\n";

TEST_F(SessionFileTest, WritesOneLinePerInputAndTheCountersAfterThoseThatChangedThem)
{
    CSessionWriter writer;
    ASSERT_TRUE(writer.Open(Path("s").c_str()));
    SessionHeader header = HeaderOf(CMachine(), 42, 0);
    header.program = "1.2.0";  // whatever this program's version is
    writer.Header(header);
    // The fields are ticks, input and speed; the speed is written for a Speed input only.
    writer.Input({1, SessionInput::Play, 0});
    // The counters go in the order of the file's own comment line: totalPlays, paidUnits,
    // potUnits, bankUnits, bonus, megapot. They balance as on the machine: the plays equal paid,
    // pot and bank units together, here 1 = 0 + 0 + 1 and after the collect 1 = 11 + 0 - 10.
    writer.Checkpoint({1, 0, 0, 1, 0, 0});
    // No checkpoint follows the next four inputs, so their lines stand directly below each other.
    writer.Input({0, SessionInput::Reel1, 0});
    writer.Input({0, SessionInput::Reel3, 0});
    writer.Input({0, SessionInput::Speed, 3});
    writer.Input({0, SessionInput::Play, 0});
    writer.Input({12, SessionInput::Collect, 0});
    writer.Checkpoint({1, 11, 0, -10, 0, 0});
    writer.Input({3, SessionInput::Upper, 0});
    writer.Input({0, SessionInput::Reel2, 0});
    writer.Close();

    EXPECT_EQ(Text(Path("s")), newMachineHeader +
                                   "# ticks input | = totalPlays paidUnits potUnits bankUnits bonus megapot\n"
                                   "1 play\n"
                                   "= 1 0 0 1 0 0\n"
                                   "0 reel 1\n"
                                   "0 reel 3\n"
                                   "0 speed 3\n"
                                   "0 play\n"
                                   "12 collect\n"
                                   "= 1 11 0 -10 0 0\n"
                                   "3 upper\n"
                                   "0 reel 2\n");

    // The round trip: the text just compared goes through the reader and must give the same eight
    // inputs and two checkpoints. The comment line the writer put after the header yields no item.
    const Reading reading = Read(Text(Path("s")));
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.header.seed, 42u);
    EXPECT_EQ(reading.header.program, "1.2.0");
    const std::vector<std::string> items = {"1 play", "= 1 0 0 1 0 0", "0 reel 1",         "0 reel 3", "0 speed 3",
                                            "0 play", "12 collect",    "= 1 11 0 -10 0 0", "3 upper",  "0 reel 2"};
    EXPECT_EQ(reading.items, items);
}

TEST_F(SessionFileTest, ReadsCommentsBlankLinesAndWindowsLineEnds)
{
    // Plain and Windows line ends are mixed in one file on purpose. In the input line the indent,
    // the tab, the trailing blanks and the carriage return must all vanish, leaving "7 play".
    const Reading reading = Read(newMachineHeader + "# the player starts\r\n\n  7\tplay  \r\n= 1 0 0 1 0 0\n");
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.items, (std::vector<std::string>{"7 play", "= 1 0 0 1 0 0"}));
}

TEST_F(SessionFileTest, RefusesAFileItCannotReadWithTheLineAndWhy)
{
    const std::string values = "values 0 0 0 0 0 0 1 4 0 2 5 6 3 7 8 1 4 0 2 5 2 3 0 1 104729\n";
    const std::string head = "kavrim-session 1\nprogram 1.2.0\nseed 42\nspeed 0\n";
    // Each text breaks one rule, and the error also shows which check comes first: counters with
    // five values are "cut short" when the line has no end, and too few only when it has one. The
    // length limit holds for comments too, and the tick limit for the sum, 1200000000 here.
    // Unprintable bytes come back as question marks; that expected text is split into two literals
    // because two question marks and a quote in a row would form a trigraph.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 1: empty: not a kavrim session"},
        {"KRVM 1\n", "line 1: not a kavrim session"},
        {"kavrim-session 2\nwhatever comes next\n",
         "line 1: a session of format version 2; this program reads version 1"},
        {"kavrim-session x\n", "line 1: a session of format version x; this program reads version 1"},
        {"kavrim-session 1\nprogram 1.2.0\nseed 42\n", "line 4: cut short: the header ends before 'speed'"},
        {"kavrim-session 1\nprogram 1.2.0\nspeed 0\n", "line 3: 'seed' expected, not 'speed'"},
        {"kavrim-session 1\nprogram 1.2.0\nseed 4294967296\n", "line 3: bad seed '4294967296'"},
        {head.substr(0, head.size() - 2) + "5\n", "line 4: bad reel speed '5': 0 to 4"},
        {head + "values 0 0 0\n", "line 5: 'values' takes 25 values"},
        {head + "values 1 0 0 0 0 0 1 4 0 2 5 6 3 7 8 1 5 0 2 0 2 3 0 1 104729\n",
         "line 5: the values do not add up to their check value"},
        {head + "values 0 0 0 0 0 0 1 4 0 2 5 6 3 7 8 1 4 0 2 5 2 3 0 1 99999999999\n",
         "line 5: bad value '99999999999'"},
        {head + values + "1 play\n= 1 0 0 1 0", "line 7: cut short: the line has no end"},
        {head + values + "1 jugar\n", "line 6: 'jugar' is not an input"},
        {head + values + "1 reel 4\n", "line 6: 'reel' takes 1, 2 or 3"},
        {head + values + "1 speed 9\n", "line 6: 'speed' takes 0 to 4"},
        {head + values + "1 play now\n", "line 6: 'play' takes no value"},
        {head + values + "-1 play\n", "line 6: '-1' is neither a tick count nor counters"},
        {head + values + "play\n", "line 6: 'play' is neither a tick count nor counters"},
        {head + values + "5\n", "line 6: a tick count without an input"},
        {head + values + "= 1 0 0 1 0 0\n", "line 6: counters without an input before them"},
        {head + values + "1 play\n= 1 0 0 1 0 0\n= 1 0 0 1 0 0\n", "line 8: counters without an input before them"},
        {head + values + "1 play\n= 1 0 0 1 0\n", "line 7: counters take 6 values"},
        {head + values + "1 play\n= 1 0 0 x 0 0\n", "line 7: bad counter 'x'"},
        {head + values + "600000000 play\n600000000 play\n", "line 7: more than 1000000000 ticks in all"},
        {head + values + std::string(500, '#') + "\n", "line 6: longer than 400 characters"},
        {head + values + "1 \x01\xff\n", "line 6: '?"
                                         "?' is not an input"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.text).error, c.error) << c.text;
}

// A file size limit, as a full disk would: the writer stops, says why, and the file keeps
// whole lines only, which read as a session up to the last line written.
TEST_F(SessionFileTest, AWriteThatFailsLeavesWholeLinesAndSaysWhy)
{
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error the writer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    CSessionWriter writer;
    ASSERT_TRUE(writer.Open(Path("s").c_str()));
    writer.Header(HeaderOf(CMachine(), 42, 0));
    rlimit small = previous;
    // Only the soft limit is lowered. A process without privileges could not raise the hard limit
    // again afterwards.
    small.rlim_cur = 300;
    // The limit holds for every file this process writes, so it is set only after the header is
    // out and lifted again before the checks.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Twenty plays are sure to hit the limit: an input and its counters take at least 7 + 14 = 21
    // bytes, which makes 420 without the header.
    for (int play = 1; play <= 20; ++play) {
        writer.Input({0, SessionInput::Play, 0});
        writer.Checkpoint({play, 0, 0, play, 0, 0});
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The first failure is remembered: the loop goes on calling the writer after it, and the
    // reason is still there at the end.
    EXPECT_EQ(writer.Failure(), "File too large");
    writer.Close();

    const std::string text = Text(Path("s"));
    EXPECT_LE(text.size(), 300u);
    // A line written in part would end without its line end, and the reader would refuse it as cut
    // short.
    EXPECT_EQ(text.back(), '\n');
    const Reading reading = Read(text);
    EXPECT_EQ(reading.error, "");
    ASSERT_FALSE(reading.items.empty());
    // An input whose counters no longer fitted must not be left standing alone at the end, so the
    // last item has to be a checkpoint.
    EXPECT_EQ(reading.items.back().rfind("= ", 0), 0u) << "the file ends after a checkpoint";
}

TEST_F(SessionFileTest, OpenSaysWhyAFileCannotBeWritten)
{
    // One writer is used for all the attempts: a failed Open leaves it fit for another, and each
    // failure replaces the reason before it.
    CSessionWriter writer;
    EXPECT_FALSE(writer.Open(folder.string().c_str()));
    // The reasons are the system's own error texts.
    EXPECT_EQ(writer.Failure(), "Is a directory");
    // The folder is missing, not just the file: Open does not create folders.
    EXPECT_FALSE(writer.Open(Path("missing/s").c_str()));
    EXPECT_EQ(writer.Failure(), "No such file or directory");
    // An ordinary open of a pipe for writing waits until somebody reads it, which would hang the
    // test here.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(writer.Open(Path("pipe").c_str()));  // nobody reads it: refused, not waited on
    EXPECT_TRUE(writer.Open(Path("s").c_str()));
    // A successful Open also clears the reason left by the failures above.
    EXPECT_TRUE(writer.Failure().empty());
}

}  // namespace
