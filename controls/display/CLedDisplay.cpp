// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/display/CLedDisplay.h"

#include "controls/display/CReadingAccessible.h"
#include "controls/runtime/UniformRandom.h"

#include <QAccessible>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// What Rand fills its working text with before the first tick.
const QString firstDrawAlphabet =
    QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789_-./\\()&?* ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A draw of the random source scaled to 0..1000, halves to even (the default rounding).
int DrawThousandths()
{
    return static_cast<int>(std::nearbyint(UniformRandom() * 1000.0));
}

// The character at a 0-based position of a text, or an empty string past its end.
QString CharacterAt(const QString& text, int position)
{
    if (position < 0 || position >= text.size()) return {};
    return QString(text[position]);
}

// Every display reads as text to assistive technology.
QAccessibleInterface* ReadableDisplay(const QString&, QObject* object)
{
    auto* display = qobject_cast<CLedDisplay*>(object);
    if (display == nullptr) return nullptr;
    return new CReadingAccessible(display, [display]() { return display->shownText(); });
}

}  // namespace

CLedDisplay::CLedDisplay(const CDisplayTraits& traits, QWidget* parent) : QWidget(parent), traits(traits)
{
    [[maybe_unused]] static const bool readable = (QAccessible::installFactory(&ReadableDisplay), true);
    connect(&timer, &CTimerControl::Tick, this, &CLedDisplay::Tick);
}

CLedDisplay::~CLedDisplay() = default;

void CLedDisplay::CreateFirstCell()
{
    QWidget* first = NewCell();
    first->setGeometry(traits.firstCell);
    cells.push_back(first);
    // The control starts as high as its first cell.
    resize(traits.designSize.width(), traits.firstCell.height());
}

QSize CLedDisplay::sizeHint() const
{
    const QWidget* first = cells.empty() ? nullptr : cells.front();
    if (first == nullptr) return traits.designSize;
    return QSize(first->width() * ledCount(), first->height());
}

void CLedDisplay::SetCellScale(qreal scale)
{
    if (traits.cellsFollowHeight || scale <= 0) return;
    const QSize size(static_cast<int>(std::lround(traits.firstCell.width() * scale)),
                     static_cast<int>(std::lround(traits.firstCell.height() * scale)));
    for (QWidget* cell : cells) cell->resize(size);
    if (placed) PlaceCells();
}

short CLedDisplay::numLed(short val)
{
    if (val >= 1) {
        state.cellCount = val;
        Layout();
    }
    return 0;
}

short CLedDisplay::text(const QString& val)
{
    state.storedText = val;
    Layout();
    return 0;
}

short CLedDisplay::Speed(short val)
{
    if (val > 0) {
        // val steps a second; 667 and above would round to 0 ms, which is taken as 1.
        const int interval = static_cast<int>(std::nearbyint(1000.0 / val));
        timer.SetInterval(std::max(interval, 1));
    } else {
        // 0 freezes the effect in its frame, keeping the timer's enabled flag, so a later
        // non-zero speed resumes it. A negative speed has no meaning and freezes likewise.
        timer.SetInterval(0);
    }
    return 0;
}

short CLedDisplay::Show()
{
    state.mode = QStringLiteral("SHOW");
    timer.SetEnabled(false);
    ShowText();
    Presented();
    return 0;
}

short CLedDisplay::Scroll()
{
    // The step is not reset: a scroll picks up where the last Layout left it.
    state.mode = QStringLiteral("SCROLL");
    timer.SetEnabled(true);
    Presented();
    return 0;
}

short CLedDisplay::Appear()
{
    state.mode = QStringLiteral("APPEAR");
    state.step = 0;
    state.appearCount = 0;
    timer.SetEnabled(true);
    Presented();
    return 0;
}

short CLedDisplay::Rand()
{
    QString noise(state.storedText.size(), QChar(u' '));
    for (QChar& c : noise) {
        // Draw until the code is one of the alphabet's characters.
        QChar drawn;
        do {
            drawn = QChar(static_cast<char16_t>(DrawThousandths() % 128));
        } while (!firstDrawAlphabet.contains(drawn));
        c = drawn;
    }
    state.randomText = noise;
    state.mode = QStringLiteral("RAND");
    timer.SetEnabled(true);
    Presented();
    return 0;
}

short CLedDisplay::Color(const QString& col)
{
    QChar letter;
    if (!col.isEmpty()) {
        state.colorName = QString(col.front().toUpper());
        letter = state.colorName.front();
    } else {
        if (state.colorName.isEmpty()) state.colorName = QStringLiteral("G");
        letter = state.colorName.front();
    }

    int onn = 0x000000;
    int off = 0x000000;
    if (letter == u'R') {
        onn = 0x0000C0;
        off = 0x000040;
    } else if (letter == u'G') {
        onn = 0xC0FFC0;
        off = 0x004000;
    } else if (letter == u'B') {
        onn = 0xFFC0C0;
        off = 0x404000;
    }
    for (int i = 0; i < ledCount(); ++i) CellSetColor(i, onn, off);
    return 0;
}

void CLedDisplay::Tick()
{
    if (state.mode == QLatin1String("SCROLL")) {
        // Saturates rather than wraps: a scroll of a text too long for the 16-bit counter
        // ends when the counter is full (see ScrollStep).
        if (state.step < SHRT_MAX) ++state.step;
        ScrollStep();
    } else if (state.mode == QLatin1String("APPEAR")) {
        AppearStep();
    } else if (state.mode == QLatin1String("RAND")) {
        RandStep();
    }
}

void CLedDisplay::Layout()
{
    state.step = 0;
    Color(state.colorName);

    const int wanted = state.cellCount;
    while (ledCount() < wanted) {
        QWidget* cell = NewCell();
        cell->resize(cells.front()->size());
        cell->show();
        cells.push_back(cell);
    }
    // Only a row at least two cells too long is cut back; cell 0 always stays.
    if (ledCount() - 1 > wanted) {
        const int keep = std::max(wanted, 1);
        for (int i = ledCount() - 1; i >= keep; --i) delete cells[static_cast<std::size_t>(i)];
        cells.resize(static_cast<std::size_t>(keep));
    }
    PlaceCells();
    placed = true;
    Color(QString());
}

void CLedDisplay::PlaceCells()
{
    int left = 0;
    for (QWidget* cell : cells) {
        cell->move(left, 0);
        left += cell->width();
    }
}

void CLedDisplay::WriteCell(int i, const QString& character)
{
    CellValor(i, character.toLower());
}

std::vector<CLedDisplay::ShownCell> CLedDisplay::ShowLayout() const
{
    std::vector<ShownCell> shown(static_cast<std::size_t>(ledCount()));
    const QString& text = state.storedText;
    int n = 0;
    std::size_t i = 0;
    while (n < text.size() && i < shown.size()) {
        const QChar c = text[n];
        if (c == u'^') {
            // A group "^list;" lights the listed segments of one cell. Without its ";" the
            // rest of the text is the list.
            int end = text.indexOf(u';', n + 1);
            if (end < 0) end = text.size();
            shown[i].group = true;
            shown[i].segments = text.mid(n + 1, end - n - 1).toLower();
            n = end + 1;
            ++i;
        } else if (c == u'.' && traits.foldPoints) {
            // The point joins the digit before it; a leading point has none and is dropped.
            if (i > 0) shown[i - 1].point = true;
            ++n;
        } else {
            shown[i].character = QString(c);
            ++n;
            ++i;
        }
    }
    return shown;
}

void CLedDisplay::ShowText()
{
    const std::vector<ShownCell> shown = ShowLayout();
    for (int i = 0; i < ledCount(); ++i) {
        const ShownCell& cell = shown[static_cast<std::size_t>(i)];
        if (cell.group) {
            WriteCell(i, traits.markGroupCell ? QStringLiteral("^") : QStringLiteral(" "));
            CellCarac(i, cell.segments);
        } else {
            WriteCell(i, cell.character);
        }
        if (cell.point) WriteCell(i, QStringLiteral("."));
    }
}

QString CLedDisplay::shownText() const
{
    QString reading;
    const QString& mode = state.mode;
    if (mode == QLatin1String("SHOW")) {
        for (const ShownCell& cell : ShowLayout()) {
            reading += cell.group ? CellReadsSegments(cell.segments) : CellReads(cell.character.front());
            if (cell.point) reading += u'.';
        }
    } else if (!mode.isEmpty()) {
        // A scroll passes the whole text through the row; the other effects settle on the
        // part of it that fits.
        const QString& text = state.storedText;
        const qsizetype length =
            mode == QLatin1String("SCROLL") ? text.size() : std::min<qsizetype>(text.size(), ledCount());
        for (qsizetype k = 0; k < length; ++k) reading += CellReads(text[k]);
    }
    return reading.simplified();
}

void CLedDisplay::Presented()
{
    // Reading the row costs more than sending it: not done while nobody listens.
    if (QAccessible::isActive()) CReadingAccessible::TellChange(this, presented, shownText());
}

void CLedDisplay::ScrollStep()
{
    // The window is cellCount characters of (cellCount blanks + text) from position step.
    const int cellsWanted = state.cellCount;
    const QString& text = state.storedText;
    const int paddedLength = cellsWanted + static_cast<int>(text.size());
    const int start = state.step - 1;
    const int last = std::min(cellsWanted, ledCount() - 1);
    for (int i = 0; i <= last; ++i) {
        const int position = start + i;
        QString character;
        if (i < cellsWanted && position < paddedLength)
            character = position < cellsWanted ? QStringLiteral(" ") : QString(text[position - cellsWanted]);
        WriteCell(i, character);
    }
    if (state.step > paddedLength || state.step == SHRT_MAX) timer.SetEnabled(false);
}

void CLedDisplay::AppearStep()
{
    const int n = state.cellCount;
    const int placed = state.appearCount;
    const int s = state.step;
    const QString& text = state.storedText;

    // A numLed shrinking the row mid-effect can leave no room at all: that counts as the
    // character having reached its place.
    const int gap = n - placed - s;
    const QString frame = text.left(std::min(placed, n)) + QString(std::max(gap, 0), u' ') + CharacterAt(text, placed);
    state.step = static_cast<short>(s + 1);
    if (gap <= 0) {
        state.step = 0;
        state.appearCount = static_cast<short>(std::min(placed + 1, int{SHRT_MAX}));
        if (placed + 1 > n) {
            timer.SetEnabled(false);
            return;
        }
    }
    const int last = std::min(n, ledCount() - 1);
    for (int i = 0; i <= last; ++i) WriteCell(i, CharacterAt(frame, i));
}

void CLedDisplay::RandStep()
{
    bool done = true;
    const QString& target = state.storedText;
    for (int p = 0; p < state.randomText.size(); ++p) {
        // Past the end of the text there is nothing to match.
        if (p >= target.size() || state.randomText[p].toLower() != target[p].toLower()) {
            done = false;
            state.randomText[p] = DrawFrom(traits.drawSet);
        }
    }
    const int last = std::min(static_cast<int>(state.cellCount), ledCount() - 1);
    for (int i = 0; i <= last; ++i) WriteCell(i, CharacterAt(state.randomText, i));
    if (done) timer.SetEnabled(false);
}

QChar CLedDisplay::DrawFrom(const QString& set) const
{
    return set[DrawThousandths() % set.size()];
}

void CLedDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!traits.cellsFollowHeight) return;
    // Cells are as high as the control and 840/1350 of that wide.
    const int h = height();
    const int w = static_cast<int>(std::lround(h * (840.0 / 1350.0)));
    for (QWidget* cell : cells) cell->resize(w, h);
    // A resize may arrive after the cells were placed (Qt delivers a hidden widget's resize
    // when it is first shown), so a placed row is closed up again at once.
    if (placed) PlaceCells();
}

void CLedDisplay::paintEvent(QPaintEvent* event)
{
    if (!traits.blackGround) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
}
