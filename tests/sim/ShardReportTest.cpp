// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/CMachine.h"
#include "sim/CHall.h"
#include "sim/ShardReport.h"

namespace {

// The JSON report of shard 1 of 3 of a hall of 5 machines.
std::string ShardReportText()
{
    SimOptions options;
    options.machines = 5;
    options.plays = 3000;
    options.shard = 1;
    options.shards = 3;
    const CMachine start;
    CHall hall(options, start);
    EXPECT_TRUE(hall.Run(1, nullptr));
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    PrintJsonShardReport(out, ShardOf(options, start, hall, false));
    std::fclose(out);
    std::string report(text, size);
    std::free(text);
    return report;
}

}  // namespace

// A shard task killed while it writes leaves the front of its report: however much of it
// is there, it reads as cut short, never as a report nor as something else.
TEST(ShardReport, EveryFrontOfAReportReadsAsCutShort)
{
    const std::string text = ShardReportText();
    ShardReport report;
    std::string why;
    ASSERT_EQ(ReadShardReport(text, report, why), ShardRead::Read) << why;
    EXPECT_EQ(report.shard, 1);
    EXPECT_EQ(report.machines.size(), 2u);
    EXPECT_EQ(report.machines.front().index, 1);
    EXPECT_EQ(report.machines.front().stats.plays, 3000);
    // The last line break closes the report; everything before it is cut short.
    const std::size_t whole = text.find_last_not_of('\n') + 1;
    for (std::size_t length = 0; length < whole; length += length + 64 < whole ? 7 : 1)
        ASSERT_EQ(ReadShardReport(std::string_view(text).substr(0, length), report, why), ShardRead::CutShort)
            << "the first " << length << " of " << text.size() << " bytes: " << why;
}
