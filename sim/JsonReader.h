// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON value, read back from a report this program wrote. A number keeps its text, so a
// count reads back exactly and a double to its last bit.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;                                        // a number's literal, a string's characters
    std::vector<JsonValue> items;                            // an array's
    std::vector<std::pair<std::string, JsonValue>> members;  // an object's, in their order

    // The member of an object by its name, or null.
    const JsonValue* Member(std::string_view name) const;
    // The value as a whole number within a long long, or as a double; false otherwise.
    bool Count(long long& value) const;
    bool Double(double& value) const;
};

enum class JsonRead {
    Whole,      // one value and nothing after it but white space
    CutShort,   // the text ends before the value does
    Malformed,  // anything else
};

// The items of one array, member `member` of the outer object, handed to `take` one at a
// time as they are read rather than kept in the value: a report of many machines then never
// stands whole in memory.
struct JsonItems {
    std::string_view member;
    std::function<void(const JsonValue& item)> take;
};

JsonRead ReadJson(std::string_view text, JsonValue& value, const JsonItems* items = nullptr);
