// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads what LED cells and displays show, as short strings, from the colours of their shapes:
// a cell's lit segments are written with the segment-list characters ("0".."9", "A", "B"),
// in order, followed by "." when the point is lit.

#include "controls/Cifrax/Cifrax.h"
#include "controls/Letrax/Letrax.h"

#include <string>
#include <utility>
#include <vector>

// The segments each digit lights.
inline const std::vector<std::pair<std::string, std::string>>& DigitLook()
{
    static const std::vector<std::pair<std::string, std::string>> look = {
        {"0", "012345"}, {"1", "34"},     {"2", "12456"}, {"3", "23456"},   {"4", "0346"},
        {"5", "02356"},  {"6", "012356"}, {"7", "345"},   {"8", "0123456"}, {"9", "023456"},
    };
    return look;
}

// The lines each character lights, as the character table lists them ("A" line 10, "B" 11).
inline const std::vector<std::pair<std::string, std::string>>& CharacterLists()
{
    static const std::vector<std::pair<std::string, std::string>> lists = {
        {"0", "0123458A"}, {"1", "A34"},   {"2", "12456"},   {"3", "23456"},       {"4", "0346"},   {"5", "02356"},
        {"6", "012356"},   {"7", "543"},   {"8", "0123456"}, {"9", "023456"},      {"a", "013456"}, {"b", "01236"},
        {"c", "0125"},     {"d", "12346"}, {"e", "01265"},   {"f", "0156"},        {"g", "01235"},  {"h", "01634"},
        {"i", "34"},       {"j", "1234"},  {"k", "017A"},    {"l", "012"},         {"m", "0134A9"}, {"n", "013497"},
        {"o", "012345"},   {"p", "01456"}, {"q", "0123457"}, {"r", "014567"},      {"s", "06325"},  {"t", "0126"},
        {"u", "01234"},    {"v", "018A"},  {"w", "017834"},  {"x", "789A"},        {"y", "A98"},    {"z", "5A82"},
        {"-", "6"},        {"?", "0548"},  {"*", "6789A"},   {"/", "8A"},          {"\\", "97"},    {"_", "2"},
        {"(", "0125"},     {")", "5432"},  {"+", "6B"},      {"&", "0123456789A"},
    };
    return lists;
}

// A list in segment order without repeats: "543" -> "345", "A98" -> "89A".
inline std::string Ordered(const std::string& list)
{
    std::string ordered;
    for (char segment : std::string("0123456789AB")) {
        if (list.find(segment) != std::string::npos) ordered += segment;
    }
    return ordered;
}

template <class Cell>
std::string LitSegments(const Cell& cell)
{
    static const char names[] = "0123456789AB";
    std::string lit;
    for (int i = 0; i < Cell::segmentCount; ++i) {
        if (cell.led(i).color == cell.onColor()) lit += names[i];
    }
    if (cell.ledp().color == cell.onColor()) lit += '.';
    return lit;
}

// The character a cell shows: a digit or character whose look it matches (digits first), a
// blank, or its lit segments in brackets ("[06]"); a lit point adds ".".
template <class Cell>
std::string Glyph(const Cell& cell, const std::vector<std::pair<std::string, std::string>>& table)
{
    std::string lit = LitSegments(cell);
    std::string point;
    if (!lit.empty() && lit.back() == '.') {
        lit.pop_back();
        point = ".";
    }
    if (lit.empty()) return (point.empty() ? " " : "") + point;
    for (const auto& [character, segments] : table) {
        if (Ordered(segments) == lit) return character + point;
    }
    return "[" + lit + "]" + point;
}

inline std::string Frame(const Cifrax& display)
{
    std::string frame;
    for (int i = 0; i < display.ledCount(); ++i) frame += Glyph(*display.led(i), DigitLook());
    return frame;
}

// Character cells give a point a cell of its own, so a lone point reads ".".
inline std::string Frame(const Letrax& display)
{
    std::vector<std::pair<std::string, std::string>> table = CharacterLists();
    for (auto& entry : table) entry.second = Ordered(entry.second);
    std::string frame;
    for (int i = 0; i < display.ledCount(); ++i) frame += Glyph(*display.led(i), table);
    return frame;
}
