// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/FigureJson.h"

#include <climits>
#include <cstddef>
#include <vector>

namespace {

// Writes the fields CSimStats and CBlockReturns visit as members of one JSON object.
class CFigureWriter {
public:
    // Holds a reference to the object it fills, so that object must outlive the writer and already
    // be a JSON object.
    CFigureWriter(Json& object, bool underWay) : object(object), underWay(underWay) {}

    // Takes the plain numbers. Arrays, vectors, CCounts and CBlockReturns match this template too,
    // but overload resolution prefers the closer overloads below, so a field of a new kind with no
    // overload of its own would land here.
    template <class Number>
    void operator()(const char* name, const Number& value)
    {
        object[name] = value;
    }
    template <std::size_t count>
    void operator()(const char* name, const long long (&values)[count])
    {
        // The assignment replaces whatever stood under the name, so an empty array is written even
        // when there are no values.
        Json& list = object[name] = Json::array();
        for (long long value : values) list.push_back(value);
    }
    void operator()(const char* name, const std::vector<long long>& values) { object[name] = values; }
    // Each value seen with its count, as [value, count].
    void operator()(const char* name, const CCounts& counts)
    {
        Json& list = object[name] = Json::array();
        // Since the first of the two is a number and not a string, the braces make an array and
        // not an object member: 5 seen 3 times becomes [5, 3].
        for (const auto& [value, times] : counts.Values()) list.push_back({value, times});
    }
    void operator()(const char* name, const CBlockReturns& blocks)
    {
        Json& judged = object[name] = Json::object();
        // The nested writer fills `judged` in place, so the block figures stand one level down and
        // their names cannot clash with those of the run itself.
        CBlockReturns::VisitJudged(blocks, CFigureWriter(judged, underWay));
        // The blocks under way go into the same nested object as the judged ones, so the two
        // visits must not use one name twice.
        if (underWay) CBlockReturns::VisitUnderWay(blocks, CFigureWriter(judged, underWay));
    }

private:
    Json& object;
    bool underWay;
};

// Reads them back; the first field missing or of the wrong kind is kept in `missing`.
class CFigureReader {
public:
    // `missing` is shared by reference with every nested reader, so the first failure at any depth
    // is the one that is kept. It must be empty at the start.
    CFigureReader(const Json& object, bool underWay, std::string& missing)
        : object(object), underWay(underWay), missing(missing)
    {}

    // A failure is noted but does not stop the visit: the fields after it are still read, and the
    // caller learns of it only from `missing`.
    void operator()(const char* name, long long& value)
    {
        const Json* field = Field(name);
        if (!field || !JsonCount(*field, value)) Missing(name);
    }
    void operator()(const char* name, double& value)
    {
        const Json* field = Field(name);
        if (!field || !JsonDouble(*field, value)) Missing(name);
    }
    template <std::size_t count>
    void operator()(const char* name, long long (&values)[count])
    {
        const Json* field = Field(name);
        // The length must match exactly, since a shorter or longer list was written for another
        // layout of the array.
        if (!field || !field->is_array() || field->size() != count) return Missing(name);
        for (std::size_t i = 0; i < count; ++i)
            if (!JsonCount((*field)[i], values[i])) return Missing(name);
    }
    void operator()(const char* name, std::vector<long long>& values)
    {
        const Json* field = Field(name);
        if (!field || !field->is_array()) return Missing(name);
        // The length comes from the file and is not checked here. When an element fails, the ones
        // after it stay 0.
        values.assign(field->size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!JsonCount((*field)[i], values[i])) return Missing(name);
    }
    // Each value once, in order, as they were written.
    void operator()(const char* name, CCounts& counts)
    {
        const Json* field = Field(name);
        if (!field || !field->is_array()) return Missing(name);
        // Starts from nothing, so counts already held are not added to those read.
        counts = CCounts{};
        long long last = 0;
        for (const Json& pair : *field) {
            long long value = 0, times = 0;
            // Values must rise strictly, which refuses duplicates: [[3, 2], [3, 1]] fails at the
            // second pair because 3 <= 3. The first pair is excused by Empty(), as a first value
            // of 0 would otherwise fail against the initial `last`.
            if (!pair.is_array() || pair.size() != 2 || !JsonCount(pair[0], value) || !JsonCount(pair[1], times) ||
                (!counts.Empty() && value <= last))
                return Missing(name);
            counts.Count(value, times);
            last = value;
        }
    }
    void operator()(const char* name, CBlockReturns& blocks)
    {
        const Json* field = Field(name);
        if (!field || !field->is_object()) return Missing(name);
        // Mirrors the writer: the same visits on the nested object, under the same `underWay`. A
        // fault inside is reported by the inner field's name alone, without the name of the block
        // group around it.
        CBlockReturns::VisitJudged(blocks, CFigureReader(*field, underWay, missing));
        if (underWay) CBlockReturns::VisitUnderWay(blocks, CFigureReader(*field, underWay, missing));
    }

private:
    const Json* Field(const char* name) const { return JsonMember(object, name); }
    void Missing(const char* name)
    {
        // Later failures are dropped, so the message names the first field in visiting order.
        if (missing.empty()) missing = name;
    }

    const Json& object;
    bool underWay;
    std::string& missing;
};

// The persisted six counters under the names the reports give them.
template <class Counters, class Visit>
void VisitCounters(Counters& c, Visit&& visit)
{
    // Counters is deduced as const for writing and as non-const for reading, so this single list
    // of names serves both ways and they cannot drift apart.
    visit("totalPlays", c.totalPlays);
    visit("bankUnits", c.bankUnits);
    visit("potUnits", c.potUnits);
    visit("paidUnits", c.paidUnits);
    visit("bonus", c.bonus);
    visit("megapot", c.megapot);
}

}  // namespace

// Must be read back with the same `underWay`: figures written without it lack the fields that
// ReadFigures then asks for.
Json FiguresJson(const CSimStats& stats, bool underWay)
{
    Json figures = Json::object();
    CSimStats::VisitFigures(stats, CFigureWriter(figures, underWay));
    if (underWay) CSimStats::VisitUnderWay(stats, CFigureWriter(figures, underWay));
    return figures;
}

bool ReadFigures(const Json& figures, CSimStats& stats, bool underWay, std::string& missing)
{
    // Needed because Missing() writes only into an empty string and the result is judged by its
    // emptiness: a name left from an earlier call would make a good file fail.
    missing.clear();
    if (!figures.is_object()) {
        missing = "figures";
        return false;
    }
    // Reads straight into `stats`, so after a false return it holds a mixture of new and old
    // figures and should be discarded.
    CSimStats::VisitFigures(stats, CFigureReader(figures, underWay, missing));
    if (underWay) CSimStats::VisitUnderWay(stats, CFigureReader(figures, underWay, missing));
    return missing.empty();
}

Json CountersJson(const MachineCounters& counters)
{
    Json object = Json::object();
    VisitCounters(counters, [&](const char* name, int value) { object[name] = value; });
    return object;
}

bool ReadCounters(const Json& object, MachineCounters& counters)
{
    bool ok = true;
    VisitCounters(counters, [&](const char* name, int& value) {
        long long read = 0;
        // Once one counter has failed, `ok` short-circuits the rest and they are set to 0, so the
        // counters mean nothing after a false return. The bounds are what keep the cast to int
        // below from changing a value that was accepted.
        ok = ok && JsonCountIn(object, name, INT_MIN, INT_MAX, read);
        value = static_cast<int>(read);
    });
    return ok;
}
