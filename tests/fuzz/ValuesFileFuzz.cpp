// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the values file: loading never crashes, what verification accepts adds up and
// matches its check value, what it refuses is reset to zero, and whatever the machine then
// holds is saved and read back unchanged, and verifies.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/CMachine.h"
#include "machine/ValuesFile.h"

namespace {

void RemoveFolder();

// A folder of its own, in memory when the system has one, so saves do not wait for a disk.
// Plain characters, so that it outlives every destructor for the clean-up at exit.
const char* Folder()
{
    static char folder[64] = "";
    if (folder[0] == '\0') {
        std::snprintf(folder, sizeof folder, "%s/kavrim-fuzz-XXXXXX",
                      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        if (mkdtemp(folder) == nullptr || std::atexit(RemoveFolder) != 0) {
            std::abort();
        }
    }
    return folder;
}

void RemoveFolder()
{
    for (const char* name : {"/input.ram", "/KRVMvalues.ram", "/KRVMvalues.ram.new"}) {
        char path[96];
        std::snprintf(path, sizeof path, "%s%s", Folder(), name);
        unlink(path);
    }
    rmdir(Folder());
}

void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "values file: %s\n", what);
        std::abort();
    }
}

// The 25 persisted values, in the file's order.
void Persisted(const CMachine& m, int (&values)[25])
{
    const int* order[25] = {
        &m.totalPlays,    &m.paidUnits,     &m.potUnits,      &m.bankUnits,     &m.bonus,
        &m.megapot,       &m.reels[0][0],   &m.reels[1][0],   &m.reels[2][0],   &m.reels[0][1],
        &m.reels[1][1],   &m.reels[2][1],   &m.reels[0][2],   &m.reels[1][2],   &m.reels[2][2],
        &m.upperBoard[0], &m.upperBoard[3], &m.upperBoard[6], &m.upperBoard[1], &m.upperBoard[4],
        &m.upperBoard[7], &m.upperBoard[2], &m.upperBoard[5], &m.upperBoard[8], &m.checkValue,
    };
    for (int i = 0; i < 25; ++i) {
        values[i] = *order[i];
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = std::string(Folder()) + "/input.ram";
    std::FILE* file = std::fopen(input.c_str(), "wb");
    Check(file != nullptr, "cannot write the input");
    Check(std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0, "cannot write the input");

    CMachine loaded;
    LoadValues(loaded, input.c_str());
    const bool accepted = loaded.VerifyValues();
    if (accepted) {
        Check(loaded.RelationHolds(), "accepted counters that do not add up");
        CMachine recomputed = loaded;
        recomputed.ComputeCheckValue();
        Check(recomputed.checkValue == loaded.checkValue, "accepted a check value that does not match");
    } else {
        Check(loaded.totalPlays == 0 && loaded.paidUnits == 0 && loaded.potUnits == 0 && loaded.bankUnits == 0 &&
                  loaded.bonus == 0 && loaded.megapot == 0,
              "refused counters were not reset");
    }

    // What the machine holds now is saved and read back whole.
    const std::string saved = std::string(Folder()) + "/KRVMvalues.ram";
    CMachine before = loaded;
    Check(SaveValues(before, saved.c_str()), "cannot save");
    CMachine after;
    LoadValues(after, saved.c_str());
    int expected[25];
    int got[25];
    Persisted(before, expected);
    Persisted(after, got);
    for (int i = 0; i < 25; ++i) {
        Check(expected[i] == got[i], "a saved value came back different");
    }
    if (accepted) {
        Check(before.checkValue == loaded.checkValue, "saving changed an accepted check value");
    }
    Check(after.VerifyValues(), "a saved file does not verify");
    return 0;
}
