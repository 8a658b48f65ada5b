// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/JsonReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// Deeper than any report nests; a file nested deeper is not one.
constexpr int maxDepth = 32;

// A recursive descent over the text with one cursor, `at`. Each method that succeeds leaves it
// just behind what it read; one that fails leaves it where it stopped, and Failure tells a cut
// text from a malformed one by that place alone. The text and the items are not copied, so both
// must outlive the parser.
class CJsonParser {
public:
    CJsonParser(std::string_view text, const JsonItems* items) : text(text), items(items) {}

    JsonRead Read(JsonValue& value)
    {
        if (!Value(value, 0)) return Failure();
        SkipSpace();
        // Text after a whole value is malformed, however it ends: "{} x" is not a value cut short.
        if (at != text.size()) return JsonRead::Malformed;
        return JsonRead::Whole;
    }

private:
    // A failure at the end of the text is a report cut short; one before it, a text that
    // is not a report.
    JsonRead Failure() const { return at >= text.size() ? JsonRead::CutShort : JsonRead::Malformed; }

    void SkipSpace()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }

    // Moves past the character on a match alone, so a caller can try '}' or ',' and go on with
    // something else. White space is skipped either way.
    bool Expect(char c)
    {
        SkipSpace();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    // Goes letter by letter so that the cursor shows the kind of failure: "tru" at the end of the
    // text is cut short, "trux" stops at the x and is malformed.
    bool Word(std::string_view word)
    {
        for (char c : word) {
            if (at >= text.size() || text[at] != c) return false;
            ++at;
        }
        return true;
    }

    bool Value(JsonValue& value, int depth)
    {
        SkipSpace();
        // The outer value has depth 0, so depth 32 still passes and 33 fails. The limit keeps a
        // deeply nested text from using up the stack.
        if (at >= text.size() || depth > maxDepth) return false;
        const char c = text[at];
        if (c == '{') return Object(value, depth);
        if (c == '[') return Array(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return String(value.text);
        }
        if (c == 't' || c == 'f') {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = c == 't';
            return Word(value.boolean ? "true" : "false");
        }
        if (c == 'n') {
            value.kind = JsonValue::Kind::Null;
            return Word("null");
        }
        // Any other character lands here as well; Number refuses it for want of a digit.
        value.kind = JsonValue::Kind::Number;
        return Number(value.text);
    }

    bool Object(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Object;
        ++at;  // '{'
        // The empty object is settled first, since the loop below demands a member each time
        // round. That also refuses a comma before the brace, as in {"a":1,}.
        if (Expect('}')) return true;
        do {
            std::string name;
            SkipSpace();
            if (at >= text.size() || text[at] != '"' || !String(name) || !Expect(':')) return false;
            // Compared before the name is moved away on the next line. Depth 0 confines it to the
            // outer object: a member of the same name further down is kept as usual.
            const bool handedOver = items && depth == 0 && name == items->member;
            value.members.emplace_back(std::move(name), JsonValue{});
            if (!(handedOver ? Items(value.members.back().second) : Value(value.members.back().second, depth + 1)))
                return false;
        } while (Expect(','));
        return Expect('}');
    }

    bool Array(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Array;
        ++at;  // '['
        if (Expect(']')) return true;
        do {
            // The item is read in its place in the list, which spares a copy of a large subtree.
            value.items.emplace_back();
            if (!Value(value.items.back(), depth + 1)) return false;
        } while (Expect(','));
        return Expect(']');
    }

    // The array whose items go to items->take, each once it is read whole.
    bool Items(JsonValue& value)
    {
        SkipSpace();
        if (at >= text.size() || text[at] != '[') return Value(value, 1);  // not an array: kept as it is
        value.kind = JsonValue::Kind::Array;
        ++at;
        if (Expect(']')) return true;
        do {
            JsonValue item;
            // Depth 2 is what Array would give these items, so the nesting limit is the same
            // whether they are handed over or kept.
            if (!Value(item, 2)) return false;
            // The item is gone after this call, so `take` must copy what it needs. It comes before
            // the rest of the text is checked: a text found cut short later has already handed
            // over its first items.
            items->take(item);
        } while (Expect(','));
        return Expect(']');
    }

    // The characters of a string, with the escapes the reports write (\" \\ \uXXXX below
    // 0x80) and the other short ones of JSON.
    bool String(std::string& out)
    {
        ++at;  // '"'
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"') return true;
            // The cast matters: as signed chars the bytes of UTF-8 text from 0x80 up are negative
            // and would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= text.size()) return false;
            const char e = text[at++];
            switch (e) {
            case '"':
            case '\\':
            case '/': out += e; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // `at` is never beyond the size here, so the unsigned subtraction cannot wrap.
                if (text.size() - at < 4) {
                    at = text.size();  // cut short within the escape
                    return false;
                }
                unsigned code = 0;
                for (int i = 0; i < 4; ++i) {
                    const char h = text[at++];
                    const int digit = h >= '0' && h <= '9'   ? h - '0'
                                      : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                      : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                             : -1;
                    if (digit < 0) return false;
                    code = code * 16 + static_cast<unsigned>(digit);
                }
                if (code >= 0x80) return false;  // never written by this program
                // Below 0x80 a character is a single byte in UTF-8, so the cast is the whole
                // encoding.
                out += static_cast<char>(code);
                break;
            }
            default: return false;
            }
        }
        // No closing quote before the end: `at` stands at the size, so this counts as cut short.
        return false;
    }

    // A number's literal in JSON's grammar: -?digits(.digits)?([eE][+-]?digits)?
    bool Number(std::string& out)
    {
        const std::size_t start = at;
        auto digits = [this] {
            const std::size_t from = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            // False when no digit was read, which refuses "1." and "1e".
            return at > from;
        };
        if (at < text.size() && text[at] == '-') ++at;
        if (!digits()) return false;
        if (at < text.size() && text[at] == '.') {
            ++at;
            if (!digits()) return false;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (!digits()) return false;
        }
        // A number that runs to the very end may have lost digits: the text is cut short.
        if (at >= text.size()) return false;
        // Reached when some byte follows the number, so "12" as a whole text is cut short while
        // "12" and a line break is read. The literal is kept as text; Count and Double convert it
        // when asked.
        out.assign(text.substr(start, at - start));
        return true;
    }

    std::string_view text;
    const JsonItems* items;
    std::size_t at = 0;
};

}  // namespace

const JsonValue* JsonValue::Member(std::string_view name) const
{
    if (kind != Kind::Object) return nullptr;
    // A name given twice is kept twice in `members`; the first one is found.
    for (const auto& member : members)
        if (member.first == name) return &member.second;
    return nullptr;
}

bool JsonValue::Count(long long& value) const
{
    // Goes by the way the number is written, not its value: 1e3 is refused although it is a whole
    // number.
    if (kind != Kind::Number || text.find_first_of(".eE") != std::string::npos) return false;
    // strtoll sets errno on overflow but does not clear it, so an older error would otherwise
    // refuse a good count.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno || *end) return false;
    value = parsed;
    return true;
}

bool JsonValue::Double(double& value) const
{
    if (kind != Kind::Number) return false;
    errno = 0;
    char* end = nullptr;
    // strtod takes the decimal point from the C locale, so the program must run in one that has a
    // point: with a comma it would stop within "0.5" and *end would refuse the number.
    const double parsed = std::strtod(text.c_str(), &end);
    if (errno || *end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

JsonRead ReadJson(std::string_view text, JsonValue& value, const JsonItems* items)
{
    // The parser appends to members, items and text, so what an earlier read left has to go first.
    // After a failure the value holds the part read so far.
    value = JsonValue{};
    return CJsonParser(text, items).Read(value);
}
