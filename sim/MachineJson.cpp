// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/MachineJson.h"

#include <climits>
#include <cstddef>

#include "sim/FigureJson.h"

namespace {

// Every field of the machine but the message line. A field added to CMachine changes what a
// machine carries from one play to the next: it is added here, and the size below with it.
static_assert(sizeof(CMachine) == 528, "a field of CMachine that a checkpoint does not keep");

// The one list of fields, walked by the writer and the reader alike, so the two cannot differ in a
// name. Machine is deduced as const for writing and plain for reading, and the type of each field
// picks the visitor's overload.
template <class Machine, class Visit>
void VisitMachine(Machine& m, Visit&& visit)
{
    visit("bankUnits", m.bankUnits);
    visit("potUnits", m.potUnits);
    visit("totalPlays", m.totalPlays);
    visit("paidUnits", m.paidUnits);
    visit("moneyPaid", m.moneyPaid);
    visit("moneyPlayed", m.moneyPlayed);
    visit("prize", m.prize);
    visit("lastDraw", m.lastDraw);
    visit("baseState", m.baseState);
    visit("bonus", m.bonus);
    visit("nudgesLeft", m.nudgesLeft);
    // One call for each reel under the same name: the visitors know the member by that name and
    // gather or pick apart the outer list themselves.
    for (auto& reel : m.reels) visit("reels", reel);
    visit("held", m.held);
    visit("winThreshold", m.winThreshold);
    visit("ladderPhase", m.ladderPhase);
    visit("checkValue", m.checkValue);
    visit("upperBoard", m.upperBoard);
    visit("excludedSymbols", m.excludedSymbols);
    visit("upperState", m.upperState);
    visit("upperSteps", m.upperSteps);
    visit("megapot", m.megapot);
    visit("megapotLamps", m.megapotLamps);
    visit("linesToLight", m.linesToLight);
    visit("linesLit", m.linesLit);
    visit("targetColumn", m.targetColumn);
    visit("targetLevel", m.targetLevel);
    visit("surpriseFeature", m.surpriseFeature);
    visit("timerMode", m.timerMode);
    visit("flashLine", m.flashLine);
    visit("flashLit", m.flashLit);
    visit("triesLeft", m.triesLeft);
    visit("multiplyAmounts", m.multiplyAmounts);
    visit("multiplyFactor", m.multiplyFactor);
    visit("multiplyAmount", m.multiplyAmount);
}

// The reels are a list of lists; every other array a list of numbers.
class CMachineWriter {
public:
    explicit CMachineWriter(Json& object) : object(object) {}

    void operator()(const char* name, int value) { object[name] = value; }
    void operator()(const char* name, double value) { object[name] = value; }
    template <std::size_t count>
    void operator()(const char* name, const int (&values)[count])
    {
        Json list = Json::array();
        for (int value : values) list.push_back(value);
        // The member is null at the first reel, and push_back turns null into an array, so the
        // reels pile up as [[...],[...],[...]]. A plain assignment would keep the last reel alone.
        if (std::string_view(name) == "reels")
            object[name].push_back(list);
        else
            object[name] = list;
    }

private:
    Json& object;
};

// Fills the fields from the object and notes the first that fails. The visit goes on after a
// failure, so later fields are still set: a machine read with something missing is a mixture and
// not to be used.
class CMachineReader {
public:
    CMachineReader(const Json& object, std::string& missing) : object(object), missing(missing) {}

    void operator()(const char* name, int& value)
    {
        if (!Int(Field(name), value)) Missing(name);
    }
    void operator()(const char* name, double& value)
    {
        const Json* field = Field(name);
        if (!field || !JsonDouble(*field, value)) Missing(name);
    }
    template <std::size_t count>
    void operator()(const char* name, int (&values)[count])
    {
        const Json* field = Field(name);
        if (field && std::string_view(name) == "reels") {
            // The calls do not say which reel they are for, so it is counted here. This relies on
            // one reader object serving the whole visit, in the order of the reels.
            const std::size_t reel = reelsRead++;
            // A reel that is not there becomes null and is reported by the test below.
            field = field->is_array() && reel < field->size() ? &(*field)[reel] : nullptr;
        }
        // The length must match exactly; a shorter or longer list is reported as missing rather
        // than filled up or cut.
        if (!field || !field->is_array() || field->size() != count) return Missing(name);
        for (std::size_t i = 0; i < count; ++i)
            if (!Int(&(*field)[i], values[i])) return Missing(name);
    }

private:
    const Json* Field(const char* name) const { return JsonMember(object, name); }
    static bool Int(const Json* field, int& value)
    {
        long long read = 0;
        // The range is tested before the cast, so 2147483648 is refused and not turned into a
        // negative.
        if (!field || !JsonCount(*field, read) || read < INT_MIN || read > INT_MAX) return false;
        value = static_cast<int>(read);
        return true;
    }
    void Missing(const char* name)
    {
        // Keeps the first name; it must be empty when the visit starts, which ReadMachineState
        // sees to.
        if (missing.empty()) missing = name;
    }

    const Json& object;
    std::string& missing;
    std::size_t reelsRead = 0;
};

}  // namespace

Json MachineStateJson(const CMachine& machine)
{
    Json state = Json::object();
    VisitMachine(machine, CMachineWriter(state));
    return state;
}

bool ReadMachineState(const Json& state, CMachine& machine, std::string& missing)
{
    missing.clear();
    VisitMachine(machine, CMachineReader(state, missing));
    // The visit has found reels 0 to 2, but would not notice a fourth. With nothing missing the
    // member exists, so the pointer is not null.
    if (missing.empty() && JsonMember(state, "reels")->size() != 3) missing = "reels";
    return missing.empty();
}

// The flag given to FiguresJson has to match the one ReadRunState gives to ReadFigures; a
// machine's entry in a shard uses false on both sides.
Json RunStateJson(const CSimulator::Resumable& run)
{
    return {{"roll", run.roll},
            {"timer_running", run.timerRunning},
            {"timer_period_ms", run.timerPeriodMs},
            {"reel_speed", run.reelSpeed},
            {"puzzle_offered", run.puzzleOffered},
            {"figures", FiguresJson(run.stats, true)}};
}

bool ReadRunState(const Json& state, CSimulator::Resumable& run, std::string& missing)
{
    // Read into locals first: the returns below leave the run untouched when one of these members
    // is missing or out of range.
    long long roll = 0, period = 0, speed = 0;
    missing.clear();
    if (!state.is_object() || !JsonCountIn(state, "roll", 0, 4294967295LL, roll)) {
        missing = "roll";
        return false;
    }
    // Either pointer may be null; each is tested before it is used, the second not until the reel
    // speed has been read.
    const Json *running = JsonMember(state, "timer_running"), *puzzle = JsonMember(state, "puzzle_offered");
    if (!running || !running->is_boolean() || !JsonCountIn(state, "timer_period_ms", 0, INT_MAX, period)) {
        missing = "timer";
        return false;
    }
    if (!JsonCountIn(state, "reel_speed", 0, INT_MAX, speed) || !puzzle || !puzzle->is_boolean()) {
        missing = "reel_speed or puzzle_offered";
        return false;
    }
    run.roll = static_cast<unsigned int>(roll);
    run.timerRunning = running->get<bool>();
    run.timerPeriodMs = static_cast<int>(period);
    run.reelSpeed = static_cast<int>(speed);
    run.puzzleOffered = puzzle->get<bool>();
    // The figures come last, so when they fail the members above are already set, and a false
    // result means the run is not to be resumed.
    const Json* figures = JsonMember(state, "figures");
    if (!figures) missing = "figures";
    return figures && ReadFigures(*figures, run.stats, true, missing);
}
