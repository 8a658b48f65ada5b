// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>

#include "app/CGuideWindow.h"
#include "app/CMetersWindow.h"
#include "app/GuidePage.h"
#include "machine/PayTable.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"
#include "tests/app/WindowFixture.h"

namespace {

using GuideTest = WindowFixture;

// Money as Spanish writes it, the language the window tests run in: "1,20 €" (the plain
// text of the page has a plain space where the page has a non-breaking one).
QString Euros(double euros)
{
    return QString::asprintf("%.2f", euros).replace(u'.', u',') + QString::fromUtf8(" €");
}

QStringList MenuItems(CTestedDlg& dlg, const char* menu)
{
    QStringList items;
    for (QAction* top : dlg.MenuBar()->actions())
        if (QString(top->text()).remove(u'&') == menu)
            for (QAction* item : top->menu()->actions()) items << QString(item->text()).remove(u'&');
    return items;
}

// A table row of the text: its cells in order, whatever stands between them.
bool HasRow(const QString& text, const QStringList& cells)
{
    QStringList escaped;
    for (const QString& cell : cells) escaped << QRegularExpression::escape(cell);
    return text.contains(QRegularExpression(escaped.join("\\s+")));
}

}  // namespace

TEST_F(GuideTest, TheMenusHoldTheGuideBeforeTheAboutBoxAndTheMeters)
{
    Open();
    EXPECT_EQ(MenuItems(*dlg, "Ayuda"), (QStringList{QString::fromUtf8("Cómo se juega"), "Acerca de Mirvo Slot"}));
    EXPECT_EQ(MenuItems(*dlg, "Opciones"),
              (QStringList{"Velocidad", "Contadores", "Sonido", QString::fromUtf8("Tamaño"), "Pantalla completa",
                           "Grabar las partidas"}));
}

// F1 opens the guide beside the machine: no modal window, and the machine still plays.
TEST_F(GuideTest, F1OpensTheGuideWhileTheMachineGoesOnPlaying)
{
    Open();
    dlg->activateWindow();
    QTest::keyClick(dlg.get(), Qt::Key_F1);
    auto* guide = dlg->findChild<CGuideWindow*>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(guide, patienceMilliseconds));
    EXPECT_TRUE(guide->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    dlg->Presentation().StopTimer();
    dlg->OnTimer();  // the start-up spin enables the buttons
    const int plays = dlg->Machine().totalPlays;
    QTest::mouseClick(dlg->Widgets().playButton, Qt::LeftButton);
    EXPECT_EQ(dlg->Machine().totalPlays, plays + 1);
    EXPECT_TRUE(guide->isVisible());

    // A second F1 brings the same window back, not another one.
    guide->close();
    dlg->OnGuideCommand();
    EXPECT_EQ(dlg->findChildren<CGuideWindow*>().size(), 1);
    EXPECT_TRUE(guide->isVisible());
}

// The windows beside the machine close with Escape, as its dialogs do, wherever the focus is
// in them; the machine stays.
TEST_F(GuideTest, TheWindowsBesideTheMachineCloseWithEscape)
{
    Open();
    const std::function<QWidget*()> opens[] = {
        [&]() -> QWidget* {
            dlg->OnGuideCommand();
            return dlg->findChild<CGuideWindow*>();
        },
        [&]() -> QWidget* {
            dlg->OnMetersCommand();
            return dlg->findChild<CMetersWindow*>();
        },
    };
    for (const auto& open : opens) {
        QWidget* window = open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, patienceMilliseconds));
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([&]() { return QApplication::activeWindow() == window; }));
        QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
        EXPECT_TRUE(dlg->isVisible());
    }
}

// The guide's figures are the machine's tables: every prize of both games, every rung of
// the ladder and what losing it gives, the stake, the step and the pot's threshold.
TEST(GuidePageTest, EveryFigureComesFromTheMachinesTables)
{
    CGuideWindow window;
    const QString text = window.Browser()->toPlainText();

    QStringList wanted = {Euros(stakeEuros), Euros(upperStepEuros), Euros(megapotPaysFrom),
                          QString::number(collectAtOnceAboveBonus)};
    for (int symbol = Orange; symbol <= BlueBar; ++symbol) wanted << Euros(basePrizes[symbol]);
    for (int symbol : {GreenDollar, BlueDollar, RedDollar, Pouch, Tree}) wanted << Euros(UpperSymbolPrize(symbol));
    wanted << QString::fromUtf8("%1 créditos de bono").arg(bonusPerExchangedStep);
    for (const QString& figure : wanted) EXPECT_TRUE(text.contains(figure)) << figure.toStdString();

    // Each rung: its prize, the raised prize and the chance of the draw.
    for (const LadderRung& rung : gambleLadder)
        EXPECT_TRUE(HasRow(text, {Euros(rung.from), Euros(rung.to), QString("%1 %").arg(99 - rung.limit)}))
            << rung.from;
    // What a lost gamble gives, by LoseGamble: 8.00 gives 11 credits, 80.00 gives 101.
    EXPECT_TRUE(HasRow(text, {Euros(8), Euros(20), "9 %", QString::fromUtf8("11 créditos")}));
    EXPECT_TRUE(HasRow(text, {Euros(80), QString::fromUtf8("—"), "0 %", QString::fromUtf8("101 créditos")}));

    for (const char* words : {"COBROS", "GASTOS", "RETENCION", "AVANCES", "COBRAR", "JUEGO SUPERIOR", "MEGAPOT",
                              "CAZA EL PREMIO", "ENCIENDE LA LINEA", "MULTIPLICA", "Tab", "Escape", "Espacio"})
        EXPECT_TRUE(text.contains(words)) << words;
}

// A count and its noun agree wherever the guide counts: one credit, line or play is
// singular, any other number plural.
TEST(GuidePageTest, CountsAgreeInNumber)
{
    CGuideWindow window;
    const QString text = window.Browser()->toPlainText();
    const QRegularExpression counted(QString::fromUtf8("\\b(\\d+) (crédito|línea|jugada|paso)(s?)\\b"));
    int counts = 0;
    for (auto match = counted.globalMatch(text); match.hasNext(); ++counts) {
        const QRegularExpressionMatch m = match.next();
        EXPECT_EQ(m.captured(1) == "1", m.captured(3).isEmpty()) << m.captured(0).toStdString();
    }
    EXPECT_GT(counts, 10);
    // Losing a gamble on 0.80 gives one credit.
    EXPECT_TRUE(HasRow(text, {Euros(0.8), Euros(1.6), "39 %", QString::fromUtf8("1 crédito")}));
}

// What a new player asks in the first minutes has its answer in the guide.
TEST(GuidePageTest, AnswersWhatANewPlayerAsks)
{
    CGuideWindow window;
    const QString text = window.Browser()->toPlainText().simplified();
    const QString answers[] = {
        // where the meters are, as drawn
        "La cifra grande, arriba a la izquierda: el premio",
        "BONUS, a media altura a la izquierda",
        "COBROS, abajo a la izquierda",
        "entre el tablero del juego superior (arriba) y los rodillos (abajo)",
        // which row pays, and what JUGAR does to a prize showing, on the ladder and above it
        "Paga solo la fila del centro",
        "JUGAR no hace una jugada nueva, sino que se juega ese premio",
        QString::fromUtf8("Un premio de %1, %2 o %3 no sube más: con él, JUGAR pierde siempre")
            .arg(Euros(20), Euros(40), Euros(80)),
        "mientras la banca puede pagar el peldaño siguiente; si no puede, la doblada se pierde",
        // the messages a player meets, and the pay panel's words
        QString::fromUtf8("«GANE BONUS!»"),
        QString::fromUtf8("(«DOBLA»)"),
        QString::fromUtf8("el mensaje dice «NO SE PUEDE DOBLAR [COBRA EL RESTO]»"),
        "LUCK: una sorpresa",
        "SPOT: el megapot",
        // why a new machine pays little, from its bank's rules
        QString::fromUtf8("De cada 5 jugadas, 4 ponen sus %1 en la banca").arg(Euros(0.2)),
        "cada premio cobrado sale de la banca",
        "las primeras 25 jugadas no pueden ganar nada",
        QString::fromUtf8("desde la jugada 26, con %1 en la banca, la máquina sortea un premio en 10 de cada 100")
            .arg(Euros(4.2)),
        QString::fromUtf8("desde la jugada 2501, con %1 en la banca, la máquina sortea un premio en 40 de cada 100")
            .arg(Euros(400.2)),
        QString::fromUtf8("%1, no puede salir antes de la jugada 501").arg(Euros(80)),
        // every key
        "M quita y devuelve el sonido",
        "F1 abre esta guía",
        "Escape la cierra",
        "F10 abre los menús; Alt con la letra subrayada abre el suyo (Alt+O Opciones, Alt+A Ayuda)",
        QString::fromUtf8("pulsan el botón que tiene el foco"),
        "F11 o Escape vuelven a la ventana",
        QString::fromUtf8("En la ventana, Escape termina la partida en el acto, sin despedida, y también "
                          "Intro cuando ningún botón tiene el foco; pero no antes de que acabe el giro "
                          "del arranque. Cerrar la ventana se despide con «Gracias por jugar!»"),
    };
    for (const QString& answer : answers) EXPECT_TRUE(text.contains(answer)) << answer.toStdString();
}

// Every picture the text shows is one of the machine's, drawn at the window's pixel ratio
// at exactly the size it is shown, so it is never scaled on screen.
TEST(GuidePageTest, ThePicturesAreTheMachinesOwnAtThePixelRatio)
{
    const GuidePage page = MakeGuidePage();
    ASSERT_FALSE(page.pictures.empty());
    CGuideWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, patienceMilliseconds));
    const qreal ratio = window.devicePixelRatioF();

    QList<int> shown;
    for (const GuidePage::Picture& picture : page.pictures) {
        shown << picture.id;
        EXPECT_TRUE(page.html.contains("src=\"" + picture.name + "\"")) << picture.name.toStdString();
        const QVariant resource = window.Browser()->document()->resource(QTextDocument::ImageResource, picture.name);
        const QPixmap pixmap = resource.value<QPixmap>();
        ASSERT_FALSE(pixmap.isNull()) << picture.name.toStdString();
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(pixmap.size(), (QSizeF(PictureSize(picture.id)) * picture.scale * ratio).toSize());
    }
    for (int symbol = Bell; symbol <= BlueBar; ++symbol) EXPECT_TRUE(shown.contains(baseSymbolPicture[symbol]));
    for (int symbol = GreenDollar; symbol <= Spot; ++symbol) EXPECT_TRUE(shown.contains(upperSymbolPicture[symbol]));
    EXPECT_TRUE(shown.contains(lampOnPicture));
    EXPECT_TRUE(shown.contains(payPanel160Lit));

    // Every <img> of the text names a picture of the list.
    const QRegularExpression image("src=\"([^\"]+)\"");
    for (auto match = image.globalMatch(page.html); match.hasNext();) {
        const QString name = match.next().captured(1);
        EXPECT_TRUE(std::any_of(page.pictures.begin(), page.pictures.end(), [&](const GuidePage::Picture& p) {
            return p.name == name;
        })) << name.toStdString();
    }
}

// A normal window: it resizes, and its text reflows to the width rather than running off
// to the side.
TEST(GuidePageTest, TheTextReflowsToTheWindowsWidth)
{
    CGuideWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, patienceMilliseconds));
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    for (int width : {520, 900}) {
        window.resize(width, 600);
        EXPECT_TRUE(QTest::qWaitFor([&]() { return window.width() == width; }, patienceMilliseconds)) << width;
        WindowFixture::RunWhatIsQueued();  // the text laid out anew
        EXPECT_EQ(window.Browser()->horizontalScrollBar()->maximum(), 0) << width;
    }
}
