// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <memory>

#include "game/CKavrimGame.h"
#include "game/CSessionRecorder.h"
#include "game/CSilentPresentation.h"
#include "sim/CPlayer.h"
#include "sim/CSimStats.h"
#include "sim/SimOptions.h"

class CMachine;

// Plays the machine as a player at the window would: the same handlers, pressed in the
// order the player's policy chooses, the game timer ticked by hand while a megapot or a
// feature runs. It reads what each press did from the machine and counts it.
class CSimulator {
public:
    // Seeds the random source from the options.
    CSimulator(CMachine& machine, const SimOptions& options);

    // Called every progressStride plays with the plays done so far.
    using ProgressFunction = void (*)(long long done, long long total, void* context);
    static constexpr long long progressStride = 1 << 16;

    // Plays until `plays` more paid plays have been staked, then ends the cycle under way
    // (collects, finishes a feature) without a further stake. False when the machine stops
    // answering the presses (failure() tells how), which only a broken handler can cause.
    bool Run(long long plays, ProgressFunction progress = nullptr, void* context = nullptr);
    // Once *flag is set (Ctrl-C), Run stakes no further play: it ends the cycle under way as
    // at the end of a run and returns, with only whole plays counted.
    void StopWhen(const std::atomic<bool>* flag) { stop = flag ? flag : &neverSet; }
    // Judges the last play and the last cycle blocks; call once when the run is over.
    void Finish() { stats.Finish(); }

    // Every press and tick from now on also goes into a session file, as the window records
    // a session: the start-up spin's tick first, then the plays. Before Run, on a new run.
    void RecordInto(std::unique_ptr<CSessionWriter> writer);
    // Writes what the session file still lacks and closes it; why it could not be written
    // whole (a full disk...), or "".
    std::string EndRecording();

    // All a run holds besides its machine, taken between two plays (once Run has returned)
    // on the thread that plays: a simulator given it back on a machine as it stood plays on
    // as if it had never stopped.
    struct Resumable {
        CSimStats stats;
        unsigned int roll = 0;
        bool timerRunning = false;
        int timerPeriodMs = 0;
        int reelSpeed = 0;
        bool puzzleOffered = false;
    };
    Resumable Save() const;
    void Resume(const Resumable& state);

    const CSimStats& Stats() const { return stats; }
    const char* Failure() const { return failure; }

private:
    struct Before {
        int totalPlays;
        double moneyPaid;
        int bonus;
    };
    enum class BonusSource { Lines, Gambles, Exchange, None };

    // One press or a run of ticks and a press, chosen from the states; false when the
    // machine is idle and no stake is allowed.
    // The per-press helpers are inline, the counting ones always (the compiler would leave
    // them out of line once they grow): a paid play is then one function, without calls.
    inline bool Step(bool stakeAllowed);
    void PaidPlay();
    void UpperPlay();
    inline void CountOffers();  // holds or nudges offered by the press that just ended
    void Holds();
    void Nudges();
    void PrizeShowing();
    void UpperTurn();
    void Tick();

    // A press of a button, to its handler, through the recorder when there is one.
    [[gnu::always_inline]] inline void Press(SessionInput input);
    [[gnu::always_inline]] inline void PressReel(int reel);
    // What the options ask the figures to count beyond the plays: the players of a budget,
    // the trail of the cycles.
    void CountAsAsked();

    inline Before Take() const;
    // Counts the stake, the payment and the bonus of the press that just ended.
    [[gnu::always_inline]] inline long long Account(const Before& before, bool upperMoney, BonusSource source);
    // A winning line showed (or was paid at once) after a press; where it came from.
    inline void CountWin(long long paidNow, long long& bySource);

    CMachine& machine;
    const SimOptions& options;
    CSilentPresentation presentation;
    int reelSpeed = 4;
    CKavrimGame game;
    CPlayer player;
    CSimStats stats;
    std::unique_ptr<CSessionRecorder> recorder;
    CSessionWriter* recording = nullptr;  // the recorder's
    const char* failure = nullptr;
    static inline const std::atomic<bool> neverSet{false};
    const std::atomic<bool>* stop = &neverSet;  // never null: read before every stake
    bool puzzleOffered = false;                 // the nudges on offer hide a prize
};
