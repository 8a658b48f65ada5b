// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// What the window shows, started in a process of its own with the desktop's languages set
// to `languages` (LANGUAGE, as a desktop session sets it).
QStringList WindowTexts(const QString& languages)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    environment.insert("LANG", "C.UTF-8");
    environment.insert("LANGUAGE", languages);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(KAVRIM_LANGUAGE_PROBE, {});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        ADD_FAILURE() << "the probe did not run: " << probe.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct LanguageCase {
    const char* languages;
    const char* spoken;
    QStringList wanted;  // lines the window must show
};

TEST(Language, TheProgramSpeaksTheDesktopsLanguageAndTheMachineKeepsItsWords)
{
    const QStringList machine = {"button: JUGAR", "button: COBRAR", "button: JUEGO SUPERIOR"};
    const QStringList spanish = QStringList{"menu: &Opciones",
                                            "item: &Contadores",
                                            "menu: &Ayuda",
                                            QString::fromUtf8("guide: Cómo se juega"),
                                            QString::fromUtf8("money: 1,20\u00a0€"),
                                            "qt: Cancelar"} +
                                machine;
    const QStringList english =
        QStringList{
            "menu: &Options", "item: &Counters", "menu: &Help", "guide: How to Play", QString::fromUtf8("money: €1.20"),
            "qt: Cancel"} +
        machine;
    const LanguageCase cases[] = {
        {"en", "en", english},    {"en_GB", "en", english},
        {"de:en", "en", english},  // the first language with a catalogue
        {"de", "es", spanish},     // none: Spanish, the program's own
        {"es:en", "es", spanish},  // Spanish first: the player's choice
        {"es_ES", "es", spanish},
    };
    for (const LanguageCase& c : cases) {
        const QStringList texts = WindowTexts(c.languages);
        EXPECT_TRUE(texts.contains(QString("language: ") + c.spoken)) << c.languages;
        for (const QString& line : c.wanted)
            EXPECT_TRUE(texts.contains(line)) << c.languages << ": no \"" << line.toStdString() << "\" in\n"
                                              << texts.join('\n').toStdString();
    }
}

// The English guide says what each of the machine's Spanish words means where it first uses
// it, quotes the window as it speaks English, and calls each thing by one name.
TEST(Language, TheEnglishGuideExplainsTheMachinesWordsWhereItFirstUsesThem)
{
    QString guide;
    for (const QString& line : WindowTexts("en"))
        if (line.startsWith("guide text: ")) guide = line.mid(std::strlen("guide text: "));
    ASSERT_FALSE(guide.isEmpty());

    struct Word {
        const char* word;     // as the machine prints it
        const char* meaning;  // said beside it
    };
    const Word words[] = {
        {"JUGAR", "play"},
        {"COBRAR", "collect"},
        {"JUEGO SUPERIOR", "upper game"},
        {"RETENCION", "hold"},
        {"AVANCE", "nudge"},
        {"AVANCES", "nudges"},
        {"BONUS", "bonus credits"},
        {"COBROS", "collected"},
        {"GASTOS", "spent"},
        {"PREMIO", "prize"},
        {"COBRA!", "collect!"},
        {"GANE BONUS!", "bonus won!"},
        {"DOBLA", "doubles"},
        {"NO SE PUEDE DOBLAR [COBRA EL RESTO]", "no gambling"},  // its two spaces shown as one
        {"LUCK", "a surprise"},
        {"SPOT", "the megapot"},
        {"MEGAPOT!!!", "jackpot"},
        {"CAZA EL PREMIO", "hunt the prize"},
        {"ENCIENDE LA LINEA", "light the line"},
        {"MULTIPLICA", "multiply"},
    };
    for (const Word& w : words) {
        // The word alone, not inside a longer one (DOBLA in DOBLAR, BONUS in GANE BONUS!).
        const QRegularExpression alone(
            QString("(?<![A-Z])(?<![A-Z] )%1(?![A-Z])").arg(QRegularExpression::escape(w.word)));
        const qsizetype at = guide.indexOf(alone);
        ASSERT_GE(at, 0) << w.word;
        const qsizetype from = std::max<qsizetype>(0, at - 60);
        const QString beside = guide.mid(from, at - from + std::strlen(w.word) + 60);
        EXPECT_TRUE(beside.contains(w.meaning)) << w.word << " first appears in \"" << beside.toStdString() << "\"";
    }

    for (const char* said : {"Thanks for playing!", "Alt+O Options, Alt+H Help", "the focused button", "pay panel"})
        EXPECT_TRUE(guide.contains(said)) << said;
    for (const char* other : {"Gracias por jugar!", "pay table", "prize panel", "marked button"})
        EXPECT_FALSE(guide.contains(other)) << other;
}

}  // namespace
