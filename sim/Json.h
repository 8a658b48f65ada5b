// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The reports, shards and checkpoints are JSON, read and written with nlohmann/json. Its
// ordered form keeps the members in the order they were written, so a report reads in the
// order of its text, and a file read back dumps the very text it was checked by.
using Json = nlohmann::ordered_json;

// An array of objects made one item at a time as it is written (a hall's machines): a
// report of many machines then never stands whole in memory. It is written in the place of
// the outer object's member `name`, whatever that holds.
struct JsonList {
    std::string_view name;
    std::size_t count = 0;
    std::function<Json(std::size_t index)> item;
};

// A report as people read it: one member of the outer object a line, the items of an array
// of objects (a hall's machines) one a line, everything else on the line of its member.
void PrintJson(std::FILE* out, const Json& report, const JsonList* list = nullptr);

// The check of a JSON value: 16 hexadecimal digits of FNV-1a over its compact text. Any
// number, word or name changed in it changes the check; white space does not.
std::string JsonCheck(const Json& value);

// The object with a member "check" added: the check of all its other members.
Json WithCheck(Json object);
// Whether the object's member "check" is the check of all its other members.
bool CheckHolds(const Json& object);

enum class JsonRead {
    Whole,      // one value and nothing after it but white space
    CutShort,   // the text ends before the value does
    Malformed,  // anything else
};

// Reads text into root. The objects in the array that is member `listName` of the outer
// object are handed to `take` one at a time, as they are read, and left out of root: a
// report of many machines then never stands whole in memory. What else that array holds
// stays in it.
JsonRead ReadJson(std::string_view text, Json& root, std::string_view listName,
                  const std::function<void(Json&& item)>& take);

// A number of the JSON as a whole count within a long long, or as a double; false for
// anything else (a count with a fraction, a string, a count beyond 64 bits).
bool JsonCount(const Json& value, long long& count);
bool JsonDouble(const Json& value, double& number);
// The member of an object by its name; null when there is none, or no object.
const Json* JsonMember(const Json& object, std::string_view name);
// The member `name` of an object as a count within [low, high]; false otherwise.
bool JsonCountIn(const Json& object, std::string_view name, long long low, long long high, long long& count);

// Files of many machines (shards, checkpoints) are written as a head, with a check over it,
// and the machines' list last, each machine with a check over its own entry.
inline constexpr const char* machineListName = "machine_list";
void PrintCheckedList(std::FILE* out, const Json& head, std::size_t count,
                      const std::function<Json(std::size_t index)>& machine);
// The heading such a file begins with: what kind of file it is (`name`), the layout it is
// written in and the version of the program that wrote it.
Json HeadingJson(long long format, const std::string& version);
// False with why when root has no heading `name` or one of another layout.
bool ReadHeading(const Json& root, const char* name, long long format, std::string& version, std::string& why);
