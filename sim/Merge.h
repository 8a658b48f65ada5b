// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// `kavrim-sim merge [--json] SHARD.json...`: reads the shard reports of one hall and prints
// the hall's report, the same to the byte as the run that played the whole hall at once.
// Refuses, in one line on the error output and with status 2, shards of different halls,
// a shard missing or given twice, and a file that is not a shard report or is cut short.
// argv[0] is "merge".
int MergeCommand(int argc, char** argv);

// The usage text of merge --help.
extern const char* const mergeUsage;
