// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/CSimulator.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>

#include "game/Pacing.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"

namespace {

// Presses in a row without a stake before the run is declared stuck. A real cycle needs a
// handful: a feature, a held prize collected step by step, a few gambles.
constexpr long long stuckPresses = 1000000;

// Looks at slot 1 of each reel, the same slot CountWin reads the winning symbol from.
bool ThreeOfAKind(const CMachine& m)
{
    return m.reels[0][1] == m.reels[1][1] && m.reels[1][1] == m.reels[2][1];
}

// Rounds to the nearest cent, because callers pass differences of sums held as doubles: 0.30 -
// 0.10 comes out just below 0.20, which rounds to 20 cents but would be cut to 19.
long long Cents(double euros)
{
    return std::llround(euros * 100.0);
}

// The symbols in slots 1 to 5 of a reel, one bit each.
unsigned SymbolsAbove(const int (&reel)[6])
{
    // The & 31 keeps every shift within the 32 bits of the mask, as a shift by a negative or
    // larger count is undefined. A cell of -1 sets bit 31 instead.
    return 1u << (reel[1] & 31) | 1u << (reel[2] & 31) | 1u << (reel[3] & 31) | 1u << (reel[4] & 31) |
           1u << (reel[5] & 31);
}

// The symbol a nudge puzzle hides: the fill around it holds no symbol on all three reels.
int HiddenSymbol(const CMachine& m)
{
    // A bit survives here only when its symbol stands somewhere in slots 1 to 5 of all three
    // reels, in whatever slot on each.
    const unsigned onEveryReel = SymbolsAbove(m.reels[0]) & SymbolsAbove(m.reels[1]) & SymbolsAbove(m.reels[2]);
    // Bit 0 and the bits past the base symbols are dropped, then the lowest bit left names the
    // symbol. Shared symbols 0 and 3 give binary 1001, masked to 1000, so the answer is 3. With
    // nothing left the answer is Bell.
    const unsigned prizes = onEveryReel & ~1u & ((1u << baseSymbolCount) - 1);  // Orange to BlueBar
    return prizes ? std::countr_zero(prizes) : Bell;
}

// The chance that a draw of 0 to 99 reaches a threshold below 100: what the thresholds in
// force promise, added up play by play. Looked up, the very quotients the division gives,
// as a division on every play held up the play that followed.
constexpr std::array<double, 100> reachChances = [] {
    std::array<double, 100> chances{};
    // Threshold 97 is reached by the draws 97, 98 and 99, so its entry is 3 / 100 = 0.03.
    for (int threshold = 0; threshold < 100; ++threshold) chances[threshold] = (100 - threshold) / 100.0;
    return chances;
}();

// The threshold must be below 100, which both callers test first; a negative one has no entry in
// the table and is divided out directly.
double ReachChance(int threshold)
{
    return threshold >= 0 ? reachChances[threshold] : (100 - threshold) / 100.0;
}

}  // namespace

// Both the machine and the options are kept by reference, so they must outlive the simulator. The
// game is built from reelSpeed and presentation, which have to stay declared before it in the
// class, since members are initialised in that order.
CSimulator::CSimulator(CMachine& machine, const SimOptions& options)
    : machine(machine), options(options), game(machine, reelSpeed, presentation, DisplaySet{}), player(options)
{
    SeedRoll(options.seed);
    CountAsAsked();
}

// Called on construction and again by Resume, because these settings live inside the statistics
// and are replaced whenever the statistics are copied over.
void CSimulator::CountAsAsked()
{
    // A budget other than 0 also makes CSimStats::Stake close the play before at every stake, not
    // only after a play that paid.
    stats.sessions.budgetCents = std::llround(options.budgetEuros * 100.0);
    stats.sessions.playsLimit = options.sessionPlays;
    stats.cycles.keepsTrail = options.keepTrails;
}

void CSimulator::RecordInto(std::unique_ptr<CSessionWriter> writer)
{
    // The raw pointer has to be taken before the move, which leaves the writer empty. The recorder
    // owns the session writer from then on, and EndRecording closes it through this pointer.
    recorder = std::make_unique<CSessionRecorder>(game, machine, reelSpeed);
    recording = writer.get();
    recorder->RecordInto(std::move(writer));
    // The window's first tick: the start-up spin, which draws nothing from the random source.
    presentation.StartTimer(startupSpinDelayMs);
    recorder->Tick();
}

std::string CSimulator::EndRecording()
{
    // Without a recorder there is nothing to close, which counts as no failure.
    if (!recorder) return "";
    recording->Close();
    return recorder->Failure();
}

void CSimulator::Press(SessionInput input)
{
    if (recorder) [[unlikely]] {
        recorder->Press(input);
        return;
    }
    switch (input) {
    case SessionInput::Play: game.OnPlay(); break;
    case SessionInput::Collect: game.OnCollect(); break;
    case SessionInput::Upper: game.OnUpperButton(); break;
    // The reel number is the distance from Reel1 plus one, so the reel inputs must stay
    // consecutive in the enumeration.
    default: PressReel(static_cast<int>(input) - static_cast<int>(SessionInput::Reel1) + 1); break;
    }
}

// Reels count from 1 here; for the recorder the number is turned back into its input, the reverse
// of the sum in Press.
void CSimulator::PressReel(int reel)
{
    if (recorder) [[unlikely]]
        recorder->Press(static_cast<SessionInput>(static_cast<int>(SessionInput::Reel1) + reel - 1));
    else
        game.OnReelButton(reel);
}

CSimulator::Resumable CSimulator::Save() const
{
    // The values fill Resumable by position, so their order must follow its members.
    return {stats, RollState(), presentation.timerRunning, presentation.timerPeriodMs, reelSpeed, puzzleOffered};
}

// Restores neither the machine, which the caller must have put back as it stood, nor a recorder.
void CSimulator::Resume(const Resumable& state)
{
    stats = state.stats;
    // Has to come after the copy of the statistics, which would otherwise overwrite the settings
    // with those of the saved run.
    CountAsAsked();
    SetRollState(state.roll);
    presentation.timerRunning = state.timerRunning;
    presentation.timerPeriodMs = state.timerPeriodMs;
    reelSpeed = state.reelSpeed;
    puzzleOffered = state.puzzleOffered;
}

bool CSimulator::Run(long long plays, ProgressFunction progress, void* context)
{
    // Counted from the plays already in the statistics, so a resumed run with 300 plays that is
    // asked for 700 stops staking at 1000.
    const long long target = stats.plays + plays;
    long long pressesWithoutStake = 0;
    // Without a progress function the next report never comes.
    long long nextReport = progress ? stats.plays + progressStride : LLONG_MAX;
    while (true) {
        const long long playsBefore = stats.plays;
        // Reaching the target or the stop flag only forbids new stakes; Step goes on answering
        // until the machine is idle. Relaxed order is enough, as the flag announces no other data.
        if (!Step(playsBefore < target && !stop->load(std::memory_order_relaxed))) break;
        if (stats.plays == playsBefore) {
            // The count starts again at every stake, so only an unbroken series of steps without
            // one can end the run here.
            if (++pressesWithoutStake > stuckPresses) {
                failure = "the machine stopped answering: a million presses without a stake";
                return false;
            }
            continue;
        }
        pressesWithoutStake = 0;
        if (stats.plays >= nextReport) {
            progress(stats.plays, target, context);
            nextReport += progressStride;
        }
    }
    return true;
}

// The upper game is looked at first: while it is under way the base state is not consulted.
bool CSimulator::Step(bool stakeAllowed)
{
    if (machine.upperState != UpperIdle) {
        UpperTurn();
        return true;
    }
    switch (machine.baseState) {
    case BaseIdle:
        // The one way to end the loop in Run without a failure: both games idle and no stake
        // allowed.
        if (!stakeAllowed) return false;
        if (options.spendBonus && machine.bonus >= 1)
            UpperPlay();
        else
            PaidPlay();
        return true;
    case BaseHoldsOffered: Holds(); return true;
    case BaseNudgesOffered: Nudges(); return true;
    default:  // a prize showing, raised or not
        PrizeShowing();
        return true;
    }
}

// Taken just before a press, so that Account can tell by subtraction what the press changed.
CSimulator::Before CSimulator::Take() const
{
    return {machine.totalPlays, machine.moneyPaid, machine.bonus};
}

long long CSimulator::Account(const Before& before, bool upperMoney, BonusSource source)
{
    // The stake is counted before the payment, because Stake closes the play before: paid the
    // other way round, the money of this press would go to that older play.
    if (machine.totalPlays != before.totalPlays) stats.Stake(upperMoney);
    long long cents = machine.moneyPaid != before.moneyPaid ? Cents(machine.moneyPaid - before.moneyPaid) : 0;
    if (cents) stats.Pay(cents, upperMoney);
    long long earned = machine.bonus - before.bonus;
    // An upper play spends one bonus, which hides one earned by the same press. If the bonus goes
    // from 3 to 3, the difference of 0 plus the one spent gives 1 earned; from 3 to 2 gives 0.
    if (machine.totalPlays != before.totalPlays && upperMoney) {
        ++stats.bonusSpent;
        ++earned;
    }
    if (earned > 0) {
        stats.bonusEarned += earned;
        if (source == BonusSource::Lines)
            stats.bonusFromLines += earned;
        else if (source == BonusSource::Gambles)
            stats.bonusFromGambles += earned;
        else if (source == BonusSource::Exchange)
            stats.bonusFromExchange += earned;
    }
    return cents;
}

// A win either leaves the prize showing or was paid within the press; with neither there is no win
// to count. bySource is the counter of the way it came, raised together with the total.
void CSimulator::CountWin(long long paidNow, long long& bySource)
{
    bool showing = machine.baseState == BasePrizeShowing;
    if (!showing && paidNow == 0) return;
    ++stats.wins;
    ++bySource;
    int symbol = machine.reels[0][1];
    if (symbol >= 0 && symbol < baseSymbolCount) ++stats.winsBySymbol[symbol];
    stats.winCents += showing ? Cents(machine.prize) : paidNow;
    // A prize paid at once never reaches PrizeShowing, so its collection is counted here.
    if (!showing) {
        ++stats.prizesCollected;
        ++stats.prizesCollectedAtOnce;
    }
}

void CSimulator::PaidPlay()
{
    Before before = Take();
    Press(SessionInput::Play);
    long long paid = Account(before, false, BonusSource::Lines);

    int threshold = machine.winThreshold;
    // A threshold of 100 or more lies beyond every draw of 0 to 99 and promises nothing.
    if (threshold < 100) stats.expectedPrizeDraws += ReachChance(threshold);
    // A successful draw ends in one of three ways: the line stands, the prize is hidden behind
    // nudges, or neither, which is counted as not affordable. The reels must be read before any
    // further press moves them.
    if (machine.lastDraw >= threshold) {
        ++stats.prizeDraws;
        if (ThreeOfAKind(machine)) {
            ++stats.drawnBySymbol[machine.reels[0][1]];
        } else if (machine.baseState == BaseNudgesOffered) {
            ++stats.nudgePuzzles;
            ++stats.drawnBySymbol[HiddenSymbol(machine)];
        } else {
            ++stats.drawsNotAffordable;
        }
    }
    CountOffers();
    CountWin(paid, stats.winsDirect);
}

void CSimulator::CountOffers()
{
    if (machine.baseState == BaseHoldsOffered) ++stats.holdsOffered;
    if (machine.baseState == BaseNudgesOffered) {
        ++stats.nudgesOffered;
        // A puzzle is told by its hidden symbol before the first nudge moves the reels.
        puzzleOffered = HiddenSymbol(machine) != Bell;
    }
}

void CSimulator::Holds()
{
    // Presses one reel for each bit set, lowest first: mask 101 presses reels 1 and 3, as mask &
    // (mask - 1) clears the lowest bit each time.
    for (auto mask = static_cast<unsigned>(player.HoldMask(machine)); mask != 0; mask &= mask - 1)
        PressReel(std::countr_zero(mask) + 1);
    Before before = Take();
    Press(SessionInput::Play);
    ++stats.heldPlays;
    long long paid = Account(before, false, BonusSource::Lines);
    if (machine.baseState == BaseHoldsOffered) ++stats.holdsOfferedAgain;
    // A repeated offer is counted here too, so holdsOffered includes those in holdsOfferedAgain.
    CountOffers();
    CountWin(paid, stats.winsHeld);
}

void CSimulator::Nudges()
{
    // Reel 0 means that the player nudges no further and presses Play instead.
    int reel = player.NudgeReel(machine);
    Before before = Take();
    if (reel) {
        ++stats.nudgesUsed;
        PressReel(reel);
    } else {
        Press(SessionInput::Play);
    }
    long long paid = Account(before, false, BonusSource::Lines);
    // Nudges are still on offer, so the outcome is open; the next Step comes back here for
    // another.
    if (machine.baseState == BaseNudgesOffered) return;
    // CountWin returns nothing, so a change in the number of wins shows whether the puzzle was
    // solved.
    long long winsBefore = stats.wins;
    CountWin(paid, stats.winsNudged);
    if (puzzleOffered && stats.wins != winsBefore) ++stats.nudgePuzzlesSolved;
}

void CSimulator::PrizeShowing()
{
    Before before = Take();
    if (player.Gambles(machine.prize)) {
        Press(SessionInput::Play);
        ++stats.gambles;
        // Only a raised prize counts as won; whatever other state the press leaves is a loss.
        if (machine.baseState == BasePrizeRaised)
            ++stats.gamblesWon;
        else
            ++stats.gamblesLost;
        Account(before, false, BonusSource::Gambles);
    } else {
        Press(SessionInput::Collect);
        ++stats.prizesCollected;
        Account(before, false, BonusSource::None);
    }
}

void CSimulator::UpperPlay()
{
    Before before = Take();
    Press(SessionInput::Upper);
    long long paid = Account(before, true, BonusSource::None);
    int threshold = machine.winThreshold;
    if (threshold < 100) stats.expectedUpperPasses += ReachChance(threshold);
    // A prize paid at once leaves the upper game idle, so the payment is the only sign that the
    // play passed.
    if (machine.upperState != UpperIdle || paid > 0) ++stats.upperPasses;
    switch (machine.upperState) {
    case UpperPrizeHeld:
        ++stats.upperPrizes;
        stats.upperPrizeCents += Cents(machine.prize);
        break;
    case UpperMegapot: ++stats.megapots; break;
    case UpperHunt:
    case UpperLightLine:
    // The difference gives 0 for UpperHunt, 1 for UpperLightLine and 2 for UpperMultiply, the
    // order of the arrays in CSimStats.
    case UpperMultiply: ++stats.features[machine.upperState - UpperHunt]; break;
    default:
        if (paid > 0) {  // won with more than 120 credits: paid at once
            ++stats.upperPrizes;
            stats.upperPrizeCents += paid;
        }
        break;
    }
}

void CSimulator::Tick()
{
    // The timer is tested before every tick, as a tick may stop it; the remaining ticks are then
    // dropped.
    for (int i = 0; i < options.ticks && presentation.timerRunning; ++i) {
        if (recorder) [[unlikely]]
            recorder->Tick();
        else
            game.OnTimer();
    }
}

void CSimulator::UpperTurn()
{
    const int state = machine.upperState;
    Before before = Take();
    if (state == UpperPrizeHeld) {
        if (options.upperPrize == UpperPrizePolicy::Exchange) {
            // Kept from before the press: more steps afterwards mean a doubling, fewer with
            // nothing paid an exchange. Fewer steps with a payment count as neither.
            int steps = machine.upperSteps;
            Press(SessionInput::Upper);
            long long paid = Account(before, true, BonusSource::Exchange);
            if (machine.upperSteps > steps)
                ++stats.stepsDoubled;
            else if (paid == 0 && machine.upperSteps < steps)
                ++stats.stepsExchanged;
        } else {
            Press(SessionInput::Collect);
            Account(before, true, BonusSource::None);
        }
        return;
    }
    if (state == UpperPayAll) {  // only ever passing within a press; pay it as the machine would
        Press(SessionInput::Collect);
        Account(before, true, BonusSource::None);
        return;
    }

    Tick();
    // Read before the press, since winning the pot empties it.
    const int potBefore = machine.megapot;
    Press(SessionInput::Upper);
    Account(before, true, BonusSource::None);
    const int after = machine.upperState;
    if (state == UpperMegapot && after != UpperMegapot) {
        stats.megapotCents += Cents(machine.prize);
        // The pot counts as won only if it fell to 0 and the prize equals it; another megapot
        // prize fails the comparison. The small tolerance is there because the prize is a double
        // and the pot a whole number.
        if (potBefore > 0 && machine.megapot == 0 && std::fabs(machine.prize - potBefore) < 1e-9) {
            ++stats.potsWon;
            stats.potCents += 100LL * potBefore;
            // An equal pot does not replace the first, so largestPotPlay keeps the earliest play
            // that led to the largest.
            if (potBefore > stats.largestPot) {
                stats.largestPot = potBefore;
                stats.largestPotPlay = stats.plays;
            }
        }
    } else if (state >= UpperHunt && state <= UpperMultiply && after != state) {
        if (after == UpperPrizeHeld) stats.featureCents[state - UpperHunt] += Cents(machine.prize);
        // A feature that turns into a megapot adds no money to its own figure; the megapot's prize
        // is counted when that state ends.
        if (after == UpperMegapot) {
            ++stats.megapots;
            ++stats.megapotsFromHunt;
        }
    }
}
