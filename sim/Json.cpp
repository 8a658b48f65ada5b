// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/Json.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Text that is not UTF-8 (a file name is any bytes) is written with U+FFFD in its place,
// rather than refused.
std::string Compact(const Json& value)
{
    // An indent of -1 gives one line without white space: the check is taken over this text, and
    // an item printed with it fits on a line of its own.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty array does not count, so it prints as [] on the line of its member; one item that is
// not an object keeps the whole array on that line too.
bool IsListOfObjects(const Json& value)
{
    if (!value.is_array() || value.empty()) return false;
    for (const Json& item : value)
        if (!item.is_object()) return false;
    return true;
}

}  // namespace

void PrintJson(std::FILE* out, const Json& report, const JsonList* list)
{
    auto printItems = [out](std::size_t count, const auto& item) {
        std::fputs("[\n", out);
        // item(i) is called inside the loop and its value dies with the statement, so a list made
        // on demand has one item in memory at a time.
        for (std::size_t i = 0; i < count; ++i)
            std::fprintf(out, "    %s%s\n", Compact(item(i)).c_str(), i + 1 < count ? "," : "");
        std::fputs("  ]", out);
    };
    std::fputs("{\n", out);
    // Counts down to tell the last member, which takes no comma: with three members it is 2, 1 and
    // then 0 at the test.
    std::size_t left = report.size();
    for (const auto& member : report.items()) {
        const std::string& name = member.key();
        const Json& value = member.value();
        std::fprintf(out, "  %s: ", Compact(Json(name)).c_str());
        // The list is asked for first, because its member may hold a mere placeholder. A list
        // whose name is no member of the report is not written at all.
        if (list && name == list->name)
            printItems(list->count, list->item);
        else if (IsListOfObjects(value))
            printItems(value.size(), [&value](std::size_t i) -> const Json& { return value[i]; });
        else
            std::fputs(Compact(value).c_str(), out);
        std::fputs(--left ? ",\n" : "\n", out);
    }
    std::fputs("}\n", out);
}

std::string JsonCheck(const Json& value)
{
    std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a, 64 bits
    for (const char c : Compact(value)) {
        // Without the cast a signed char would widen with its sign: the byte 0xC3 would flip the
        // upper 56 bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    // Sixteen digits and the closing null; leading zeros are kept, so every check has the same
    // length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

Json WithCheck(Json object)
{
    // Taken before the member is added. The object must not have a "check" yet: it would be hashed
    // in here, while CheckHolds leaves it out.
    const std::string check = JsonCheck(object);
    object["check"] = check;
    return object;
}

bool CheckHolds(const Json& object)
{
    const auto check = object.find("check");
    if (!object.is_object() || check == object.end() || !check->is_string()) return false;
    // Works on a copy, as erasing changes the object. The other members keep their order, so the
    // copy dumps to the text that was hashed.
    Json rest = object;
    rest.erase("check");
    return JsonCheck(rest) == check->get<std::string>();
}

JsonRead ReadJson(std::string_view text, Json& root, std::string_view listName,
                  const std::function<void(Json&& item)>& take)
{
    // The outer object's member being read, and whether it is the list's array.
    std::string member;
    bool inList = false;
    // The parser reports the start and end of a container with the depth of its parent: an array
    // that is a member of the outer object opens at 1, and an object in that array ends at 2.
    auto sort = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key) {
            member = parsed.get<std::string>();
        } else if (depth == 1 && event == Json::parse_event_t::array_start) {
            inList = member == listName;
        } else if (depth == 1 && event == Json::parse_event_t::array_end) {
            // Without this, an object two levels down in a later member would be taken for an item
            // of the list.
            inList = false;
        } else if (depth == 2 && inList && event == Json::parse_event_t::object_end) {
            // Items are handed over before the rest of the text is read, so the caller must drop
            // what it took unless the result is Whole. Returning false leaves the item out of
            // root.
            take(std::move(parsed));
            return false;
        }
        return true;
    };
    try {
        // When the parser throws, the assignment does not happen and root keeps what it held
        // before.
        root = Json::parse(text.begin(), text.end(), sort);
    } catch (const Json::parse_error& error) {
        // The parser names the byte after the last it read: past the end, the text ran out.
        return error.byte > text.size() ? JsonRead::CutShort : JsonRead::Malformed;
    } catch (const Json::exception&) {
        return JsonRead::Malformed;  // a number beyond a double ("1e400")
    }
    return JsonRead::Whole;
}

bool JsonCount(const Json& value, long long& count)
{
    // The parser stores counts without a minus sign as unsigned, and is_number_integer is true for
    // those too, so they come first: 9223372036854775808 is refused here rather than wrapped to a
    // negative.
    if (value.is_number_unsigned()) {
        const auto read = value.get<std::uint64_t>();
        if (read > static_cast<std::uint64_t>(LLONG_MAX)) return false;
        count = static_cast<long long>(read);
        return true;
    }
    if (!value.is_number_integer()) return false;
    count = value.get<long long>();
    return true;
}

bool JsonDouble(const Json& value, double& number)
{
    if (!value.is_number()) return false;
    const double read = value.get<double>();
    if (!std::isfinite(read)) return false;
    number = read;
    return true;
}

const Json* JsonMember(const Json& object, std::string_view name)
{
    if (!object.is_object()) return nullptr;
    const auto member = object.find(name);
    // Points into the object, so it holds just as long as the object lives unchanged.
    return member == object.end() ? nullptr : &*member;
}

bool JsonCountIn(const Json& object, std::string_view name, long long low, long long high, long long& count)
{
    const Json* member = JsonMember(object, name);
    // Read into a local first: on false the caller's count keeps its value.
    long long read = 0;
    if (!member || !JsonCount(*member, read) || read < low || read > high) return false;
    count = read;
    return true;
}

void PrintCheckedList(std::FILE* out, const Json& head, std::size_t count,
                      const std::function<Json(std::size_t index)>& machine)
{
    // The check covers the head without the list, so a reader has to take the list's member out
    // before it asks CheckHolds.
    Json checked = WithCheck(head);
    // Added after the check, so it stands last; the null gives PrintJson a member to put the list
    // in place of.
    checked[machineListName] = nullptr;
    const JsonList list{machineListName, count, [&machine](std::size_t i) { return WithCheck(machine(i)); }};
    PrintJson(out, checked, &list);
}

Json HeadingJson(long long format, const std::string& version)
{
    return {{"format", format}, {"version", version}};
}

bool ReadHeading(const Json& root, const char* name, long long format, std::string& version, std::string& why)
{
    const Json* heading = JsonMember(root, name);
    const Json* written = heading ? JsonMember(*heading, "version") : nullptr;
    long long layout = 0;
    // A version that was found means the heading was found too, so the heading can be dereferenced
    // in the last test.
    if (!written || !written->is_string() || !JsonCountIn(*heading, "format", 0, LLONG_MAX, layout)) {
        why = std::string("no ") + name + " heading";
        return false;
    }
    if (layout != format) {
        why = "written in layout " + std::to_string(layout) + ", read in layout " + std::to_string(format);
        return false;
    }
    version = written->get<std::string>();
    return true;
}
