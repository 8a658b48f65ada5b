// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CSessionRecorder.h"

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"

// Hands presses and timer ticks to the game and, while a writer is set, records each press with
// the ticks counted since the one before. RecordInto sets or clears the writer, Tick only counts,
// and Press writes the input before running it and the counters after it.
CSessionRecorder::CSessionRecorder(CKavrimGame& game, const CMachine& machine, int& reelSpeed)
    : game(game), machine(machine), reelSpeed(reelSpeed)
{}

void CSessionRecorder::RecordInto(std::unique_ptr<CSessionWriter> into)
{
    writer = std::move(into);
    stopped = "";
    begun = false;
    // Ticks already waiting will go out with the first recorded input, so they count towards the
    // length.
    ticksInAll = ticks;
}

std::string CSessionRecorder::Failure() const
{
    return writer ? writer->Failure() : stopped;
}

void CSessionRecorder::Press(SessionInput input)
{
    // A session longer than a replay accepts is not written on: the file keeps what it holds.
    if (writer && ticksInAll > sessionMaxTicks) {
        writer.reset();
        stopped = "the session is longer than a session file holds";
    }
    if (!writer) {
        ticks = 0;
        DeliverInput(game, reelSpeed, {0, input, 0});
        return;
    }
    if (!begun) {
        writer->Header(HeaderOf(machine, RollState(), reelSpeed));
        speed = reelSpeed;
        begun = true;
    } else if (reelSpeed != speed) {
        writer->Input({ticks, SessionInput::Speed, reelSpeed});
        speed = reelSpeed;
        // The speed entry has taken the waiting ticks: after 40 of them it carries 40 and the
        // press that follows carries 0.
        ticks = 0;
    }
    writer->Input({ticks, input, 0});
    ticks = 0;

    const SessionCounters before = SessionCounters::Of(machine);
    DeliverInput(game, reelSpeed, {0, input, 0});
    const SessionCounters after = SessionCounters::Of(machine);
    if (after != before) writer->Checkpoint(after);
}

void CSessionRecorder::Tick()
{
    ++ticks;
    ++ticksInAll;
    game.OnTimer();
}
