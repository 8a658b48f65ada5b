// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text through every method of both LED displays, in any order, with ticks between the
// calls: nothing crashes and the row always holds the cells it should.
//
// An input is a script, one command a line, so that the seeds can be read and written by
// hand: the first character names the command and the rest of the line is its argument.
//   D  Cifrax only   L  Letrax only   B  both (the start)
//   n<number>  numLed        t<text>  text          s<number>  Speed     c<text>  Color
//   S  Show   O  Scroll   A  Appear   R  Rand
//   k<number>  that many timer ticks (while the timer runs)   z<w>,<h>  resize   p  paint   r<number>  seed the random source
// Rows, ticks and paints are bounded for each script (see Budget).

#include <QApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "controls/Cifrax/Cifrax.h"
#include "controls/Letrax/Letrax.h"
#include "controls/runtime/UniformRandom.h"

namespace {

// What a script may spend on each display. Making cells, ticking and above all painting are
// what an input costs, and past these amounts a script only repeats itself slowly: a row the
// host asks for is at most eleven cells long, every effect on it ends within a hundred ticks,
// and one picture shows what the script made of the display.
constexpr short widestRow = 12;
struct Budget {
    int cells = 2 * widestRow;  // made by numLed
    long ticks = 100;
    int paints = 1;
};

void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "displays: %s\n", what);
        std::abort();
    }
}

// A decimal argument, clamped to [low, high]; anything that is not a number is 0.
long Number(std::string_view text, long low, long high)
{
    long value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + (text[i] - '0'), 1000000L);
    }
    return std::clamp(negative ? -value : value, low, high);
}

// Bytes become characters one to one, as the host's narrow strings do; an argument that
// starts with "u" is read as UTF-8 instead, for characters beyond Latin-1.
QString Text(std::string_view text)
{
    if (!text.empty() && text.front() == 'u') {
        text.remove_prefix(1);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The row holds the cells asked for, one too many after a small shrink, and never fewer
// than one; the counters of the effects stay in range.
void CheckRow(const CLedDisplay& display, const QString& lastText)
{
    const int asked = display.cellCount();
    const int count = display.ledCount();
    Check(asked >= 0, "negative cell count");
    Check(count >= std::max(asked, 1) && count <= std::max(asked + 1, 1), "row of the wrong length");
    Check(display.step() >= 0 && display.appearCount() >= 0, "negative effect counter");
    Check(display.storedText() == lastText, "text changed by something other than text()");
    Check(display.colorName().size() <= 1, "colour name longer than one letter");
}

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "displays_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);  // lives as long as the process
    }();
    return *app;
}

// Paints the display and its cells into one picture kept for the whole run: a fresh
// picture for every paint would cost more than the painting.
void Paint(QWidget& display)
{
    static QImage picture(640, 240, QImage::Format_ARGB32_Premultiplied);
    display.render(&picture);
}

}  // namespace

// Qt's widgets allocate a great deal, and the sanitizer's bookkeeping of each allocation
// (a deep stack, a fill, a large quarantine) took most of the time of an input. Overflows and
// uses after free are still caught; ASAN_OPTIONS=malloc_context_size=30 brings back the full
// allocation stacks when replaying a crash.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2:max_malloc_fill_size=0:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Application();
    SeedUniformRandom(1);  // every input replays the same draws

    Cifrax digits;
    Letrax letters;
    CLedDisplay* const both[2] = {&digits, &letters};
    QString texts[2];
    bool use[2] = {true, true};
    Budget budgets[2];

    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(std::min(end + 1, script.size()));
        if (line.empty()) {
            continue;
        }
        const char command = line.front();
        const std::string_view argument = line.substr(1);
        if (command == 'D' || command == 'L' || command == 'B') {
            use[0] = command != 'L';
            use[1] = command != 'D';
            continue;
        }
        if (command == 'r') {
            SeedUniformRandom(static_cast<std::uint32_t>(Number(argument, 0, 1000000)));
            continue;
        }
        for (int d = 0; d < 2; ++d) {
            if (!use[d]) {
                continue;
            }
            CLedDisplay& display = *both[d];
            Budget& budget = budgets[d];
            switch (command) {
            case 'n': {
                const auto wanted = static_cast<short>(Number(argument, SHRT_MIN, widestRow));
                const int made = std::max(wanted - display.ledCount(), 0);
                if (made <= budget.cells) {
                    budget.cells -= made;
                    display.numLed(wanted);
                }
                break;
            }
            case 't':
                texts[d] = Text(argument);
                display.text(texts[d]);
                break;
            case 's': display.Speed(static_cast<short>(Number(argument, SHRT_MIN, SHRT_MAX))); break;
            case 'c': display.Color(Text(argument)); break;
            case 'S': display.Show(); break;
            case 'O': display.Scroll(); break;
            case 'A': display.Appear(); break;
            case 'R': display.Rand(); break;
            case 'k':
                // Ticks come only while the display's timer runs, as they do in the program;
                // once an effect has stopped its timer, the rest would only cost time.
                for (long tick = Number(argument, 0, 400); tick > 0 && budget.ticks > 0 && display.Timer1().IsTicking();
                     --tick, --budget.ticks) {
                    display.Tick();
                }
                break;
            case 'z': {
                const std::size_t comma = std::min(argument.find(','), argument.size());
                display.resize(static_cast<int>(Number(argument.substr(0, comma), 0, 600)),
                               static_cast<int>(Number(argument.substr(std::min(comma + 1, argument.size())), 0, 200)));
                break;
            }
            case 'p':
                if (budget.paints > 0) {
                    --budget.paints;
                    Paint(display);
                }
                break;
            default: break;
            }
            CheckRow(display, texts[d]);
        }
    }
    return 0;
}
