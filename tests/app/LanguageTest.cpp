// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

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

}  // namespace
