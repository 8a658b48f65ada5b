// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GuidePage.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCoreApplication>

#include "app/CFarewell.h"
#include "app/MoneyText.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "machine/Symbols.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"

namespace {

// The context of the guide's texts in the catalogues.
struct Guide {
    Q_DECLARE_TR_FUNCTIONS(Guide)
};

/* TRANSLATOR Guide

   GLOSSARY OF THE MACHINE'S WORDS. The machine keeps its Spanish words in every language, as
   a cabinet in a Spanish bar would: leave them exactly as written (capitals, spaces, no
   accents) and say what each one means, in brackets, where the guide first uses it; the
   tooltips (context ToolTip) name them the same way. Each word, its meaning, and where the
   player meets it:
   -- JUGAR (play): the button at the bottom right; starts a play, or gambles a prize that
   is showing.
   -- COBRAR (collect): the button at the bottom left; pays out the prize showing, an
   upper-game prize one step at a time.
   -- JUEGO SUPERIOR (upper game): the button above JUGAR, and the name of the game on the
   board above the reels; plays a bonus credit there, trades a step for bonus credits, and
   stops the megapot's light and the surprises.
   -- RETENCION (hold) and AVANCE (nudge): the captions of the three buttons under the reels
   while the machine offers holds or nudges.
   -- BONUS (bonus): the caption of the bonus-credit meter; the bottom row of the pay panel
   (what a lost gamble turns into); and a message when bells land on the pay line.
   -- COBROS (collected) and GASTOS (spent): the captions of the meters of the money
   collected and staked in this session, at the lower left.
   -- LUCK and SPOT: rows of the pay panel (the table of prizes right of the reels): a line
   of three crystal balls (LUCK) brings a surprise, a line of three chests (SPOT) starts the
   megapot.
   -- Messages on the message line, quoted in the guide: MIRVO SLOT (the machine's name: the
   greeting); PREMIO (prize) with the amount won; COBRA! (collect!) as a prize is paid;
   GANE BONUS! (bonus won!) when a lost gamble or a traded step becomes bonus credits;
   DOBLA (doubles) when a trade adds a step to the prize instead; AVANCES (nudges) with the
   nudges left; NO SE PUEDE DOBLAR  [COBRA EL RESTO] (no gambling: collect the rest) when
   so many bonus credits are held that every prize is paid at once; MEGAPOT!!! when the
   megapot starts.
   -- CAZA EL PREMIO (hunt the prize), ENCIENDE LA LINEA (light the line) and MULTIPLICA
   (multiply): the three surprises, named on the message line.
   -- MEGAPOT: the machine's jackpot, shown under the five lamps; "megapot" is also the
   feature's name in the text, translated or kept as the language prefers.
   The menus, the guide, the meters' names for a screen reader (context Accessibility) and the
   farewell (context CKavrimDlg) are no machine words: they are translated, and the guide
   quotes them as translated.
*/

// A count and its noun agree in number: "1 crédito", "2 créditos".
QString Counted(int count, const QString& one, const QString& many)
{
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString Credits(int count)
{
    return Counted(count, Guide::tr("crédito"), Guide::tr("créditos"));
}

QString Lines(int count)
{
    return Counted(count, Guide::tr("línea"), Guide::tr("líneas"));
}

QString BonusCredits(int count)
{
    return Counted(count, Guide::tr("crédito de bono"), Guide::tr("créditos de bono"));
}

QString Plays(int count)
{
    return Counted(count, Guide::tr("jugada"), Guide::tr("jugadas"));
}

QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n) numbers << QString::number(n);
    return numbers;
}

// Items in a sentence: "a, b y c", "a o b".
QString Listed(const QStringList& items, const QString& lastJoin)
{
    if (items.size() < 2) return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(Guide::tr(", ")) + " " + lastJoin + " " + items.last();
}

// Writes the page and keeps the list of the pictures it shows.
class CGuideWriter {
public:
    // `float` "right" lets the text flow around the picture.
    QString Picture(int id, double scale = 1.0, const char* floats = nullptr)
    {
        const QString name = QString("picture:%1@%2").arg(id).arg(scale);
        if (std::none_of(page.pictures.begin(), page.pictures.end(),
                         [&](const GuidePage::Picture& p) { return p.name == name; }))
            page.pictures.push_back({name, id, scale});
        const QSize size = PictureSize(id) * scale;
        // Pictures in a line of text sit on its middle, not on its baseline.
        const QString align =
            floats ? QString(" align=\"%1\"").arg(floats) : QString(" style=\"vertical-align: middle\"");
        return QString("<img src=\"%1\" width=\"%2\" height=\"%3\"%4>")
            .arg(name)
            .arg(size.width())
            .arg(size.height())
            .arg(align);
    }
    QString Three(int id, double scale)
    {
        return Picture(id, scale) + " " + Picture(id, scale) + " " + Picture(id, scale);
    }

    void Heading(const QString& text) { page.html += "<h2>" + text + "</h2>"; }
    void Paragraph(const QString& text) { page.html += "<p>" + text + "</p>"; }
    void Add(const QString& html) { page.html += html; }

    GuidePage page;
};

constexpr double smallSymbol = 0.5;   // symbols in the tables: 45 x 30
constexpr double inlineSymbol = 0.4;  // symbols in a line of text: 36 x 24

// Bonus credits that losing a gamble on `prize` gives, by the machine's own rule.
int BonusForLostGamble(double prize)
{
    CMachine machine;
    machine.prize = prize;
    machine.LoseGamble();
    return machine.bonus;
}

// Bonus credits that a pay line of three bells gives, by the machine's own count.
int BonusForThreeBells()
{
    CMachine machine;
    for (auto& reel : machine.reels) reel[1] = Bell;
    machine.CountBells();
    return machine.bonus;
}

int ChanceInHundred(int limit)
{
    return 99 - limit;  // the draw is 0..99 and wins above the limit
}

void Introduction(CGuideWriter& w)
{
    w.Paragraph(Guide::tr("Mirvo Slot es una máquina tragaperras de dos pantallas. Abajo está el "
                          "<b>juego base</b>: tres rodillos y una línea de pago. Arriba está el "
                          "<b>JUEGO SUPERIOR</b>: un tablero de tres por tres casillas que se juega "
                          "con créditos de bono. La máquina paga los premios de una banca que llenan "
                          "las jugadas: decide cada jugada antes de que giren los rodillos, y nunca "
                          "da un premio que su banca no pueda pagar."));
}

void Stake(CGuideWriter& w)
{
    w.Heading(Guide::tr("La jugada y los contadores"));
    w.Paragraph(Guide::tr("Cada jugada cuesta <b>%1</b>, tanto en el juego base como en el superior "
                          "(que además gasta un crédito de bono). Los contadores luminosos de la "
                          "máquina muestran:")
                    .arg(EurosWithUnit(stakeEuros)));
    w.Add(Guide::tr("<ul>"
                    "<li>La cifra grande, arriba a la izquierda: el premio que espera a ser "
                    "cobrado.</li>"
                    "<li>Debajo, las cinco lámparas del megapot, el bote de la máquina, con lo que "
                    "vale cada una encima; bajo ellas, lo que hay en el megapot.</li>"
                    "<li><b>BONUS</b>, a media altura a la izquierda: los créditos de bono.</li>"
                    "<li><b>COBROS</b>, abajo a la izquierda: el dinero cobrado en esta partida.</li>"
                    "<li><b>GASTOS</b>, debajo de COBROS: el dinero jugado en esta partida, %1 por "
                    "jugada.</li>"
                    "<li>La línea de mensajes, entre el tablero del juego superior (arriba) y los "
                    "rodillos (abajo), dice lo que pasa.</li></ul>")
              .arg(EurosWithUnit(stakeEuros)));
    w.Paragraph(Guide::tr("A la derecha está la tabla de premios; debajo, los botones <b>JUEGO "
                          "SUPERIOR</b> y <b>JUGAR</b>. <b>COBRAR</b> está abajo a la izquierda, y "
                          "cada rodillo tiene su botón debajo."));
    w.Paragraph(Guide::tr("Las cifras de siempre (jugadas, dinero jugado y pagado, la banca) están "
                          "en <i>Opciones › Contadores</i>. Al pasar el puntero sobre un contador o "
                          "un botón, la máquina dice qué es."));
}

void PayLine(CGuideWriter& w)
{
    w.Heading(Guide::tr("La línea de pago"));
    w.Paragraph(Guide::tr("Pulse <b>JUGAR</b>: los tres rodillos giran y se paran de izquierda a "
                          "derecha. Paga solo la fila del centro, la línea de pago, y solo con tres "
                          "símbolos iguales; tres iguales en otra fila no pagan nada. La señalan dos "
                          "luces a los lados de los rodillos, rojas, que se vuelven doradas mientras "
                          "se muestra un premio. Los premios, como en la mitad de abajo de la tabla "
                          "de premios:"));
    QString table = "<table cellspacing=\"4\">";
    for (int symbol = BlueBar; symbol >= Orange; --symbol)
        table += "<tr valign=\"middle\"><td>" + w.Three(baseSymbolPicture[symbol], smallSymbol) +
                 "</td><td align=\"right\"><b>" + EurosWithUnit(basePrizes[symbol]) + "</b></td></tr>";
    table += "</table>";
    w.Add(table);
    w.Paragraph(Guide::tr("Cada campana %1 en la línea de pago da un crédito de bono, y el mensaje "
                          "dice BONUS; ni siquiera tres campanas dan premio, solo sus %2.")
                    .arg(w.Picture(baseSymbolPicture[Bell], inlineSymbol))
                    .arg(BonusCredits(BonusForThreeBells())));
}

void HoldsAndNudges(CGuideWriter& w)
{
    w.Heading(Guide::tr("Retenciones y avances"));
    w.Paragraph(Guide::tr("<b>RETENCION</b>: tras una línea perdedora con dos símbolos iguales, la "
                          "máquina puede ofrecer retenciones; los tres botones bajo los rodillos "
                          "dicen entonces RETENCION. Pulse el botón de cada rodillo que quiera "
                          "conservar (suena al retenerlo) y después <b>JUGAR</b>: los demás rodillos "
                          "giran una vez más, gratis."));
    w.Paragraph(Guide::tr("<b>AVANCE</b>: a veces la máquina ofrece avances; el mensaje dice "
                          "<b>AVANCES n</b>, los que quedan, y los botones dicen AVANCE. Cada "
                          "pulsación baja su rodillo una fila. Si ve un premio encima de la línea de "
                          "pago, bájelo con los rodillos que lo necesitan; un avance mal dado lo "
                          "pierde. <b>JUGAR</b> o <b>COBRAR</b> terminan los avances."));
}

void LadderAndCollect(CGuideWriter& w)
{
    w.Heading(Guide::tr("Cobrar o doblar"));
    w.Add(w.Picture(payPanel160Lit, 1.0, "right"));
    w.Paragraph(Guide::tr("Un premio ganado no se paga solo: el mensaje dice <b>PREMIO</b> y su "
                          "importe, y la cifra grande lo muestra. Mientras se muestra, elija:"));
    w.Add(Guide::tr("<ul><li><b>COBRAR</b> lo paga: el mensaje dice «COBRA!», suena la caja y "
                    "COBROS sube.</li>"
                    "<li><b>JUGAR</b> lo dobla en la escalera de premios: si gana, el premio sube "
                    "un peldaño; si pierde, se convierte en créditos de bono y el mensaje dice "
                    "«GANE BONUS!».</li></ul>"));
    w.Paragraph(Guide::tr("Cuidado: con un premio a la vista, <b>JUGAR</b> no hace una jugada nueva, "
                          "sino que se juega ese premio. Para guardarlo, pulse antes "
                          "<b>COBRAR</b>."));
    w.Paragraph(Guide::tr("La tabla de premios, a la derecha de los rodillos, parpadea entre lo "
                          "que da ganar (el peldaño siguiente, en rojo) y lo que da perder "
                          "(BONUS):"));
    QString table = Guide::tr("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">"
                              "<tr><th>premio</th><th>si gana</th><th>probabilidad</th><th>si pierde</th></tr>");
    QStringList offTheLadder;
    for (const LadderRung& rung : gambleLadder)
        table +=
            QString(
                "<tr><td align=\"right\">%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td><td>%4</td></tr>")
                .arg(EurosWithUnit(rung.from), EurosWithUnit(rung.to))
                .arg(Guide::tr("%1 %").arg(ChanceInHundred(rung.limit)))
                .arg(Credits(BonusForLostGamble(rung.from)));
    for (int symbol = Orange; symbol <= BlueBar; ++symbol) {
        const double prize = basePrizes[symbol];
        if (std::any_of(std::begin(gambleLadder), std::end(gambleLadder),
                        [&](const LadderRung& rung) { return rung.from == prize; }))
            continue;
        offTheLadder << EurosWithUnit(prize);
        table += QString("<tr><td align=\"right\">%1</td><td align=\"center\">—</td><td "
                         "align=\"right\">%2</td><td>%3</td></tr>")
                     .arg(EurosWithUnit(prize))
                     .arg(Guide::tr("%1 %").arg(0))
                     .arg(Credits(BonusForLostGamble(prize)));
    }
    table += "</table>";
    w.Add(table);
    w.Paragraph(Guide::tr("Un premio de %1 no sube más: con él, <b>JUGAR</b> pierde siempre, y el "
                          "premio se convierte en los créditos de la última columna.")
                    .arg(Listed(offTheLadder, Guide::tr("o"))));
    w.Paragraph(Guide::tr("Estas probabilidades valen mientras la banca puede pagar el peldaño "
                          "siguiente; si no puede, la doblada se pierde. Con más de %1 ya no se puede doblar: "
                          "cada premio se cobra en el acto, y el mensaje dice «NO SE PUEDE DOBLAR  "
                          "[COBRA EL RESTO]».")
                    .arg(BonusCredits(collectAtOnceAboveBonus)));
}

// Where a new machine's chance of a prize draw changes as its bank fills, no prize paid.
struct BankStage {
    int firstPlay;
    double bank;  // after that play
    int chance;   // plays in a hundred that draw for a prize
};

std::vector<BankStage> BankStages()
{
    CMachine machine;
    std::vector<BankStage> stages;
    // Far past the bank's last band: the chance grows no more.
    for (int play = 1; play <= 10000; ++play) {
        machine.TakeStake();
        machine.ComputeWinThreshold();
        const int chance = std::max(0, 100 - machine.winThreshold);  // the draw is 0..99
        if (stages.empty() || stages.back().chance != chance) stages.push_back({play, machine.Bank(), chance});
    }
    return stages;
}

// The first play of a new machine after which its bank could pay `prize`.
int FirstPlayThatCanPay(double prize)
{
    CMachine machine;
    do machine.TakeStake();
    while (!(machine.Bank() > prize));
    return machine.totalPlays;
}

// Of `plays` stakes, how many feed the bank.
int StakesToTheBank(int plays)
{
    CMachine machine;
    for (int i = 0; i < plays; ++i) machine.TakeStake();
    return machine.bankUnits;
}

void NewMachine(CGuideWriter& w)
{
    constexpr int plays = 5;
    w.Heading(Guide::tr("Por qué paga poco una máquina nueva"));
    w.Paragraph(Guide::tr("La máquina paga los premios de su banca, y una máquina nueva la tiene "
                          "vacía. De cada %1, %2 ponen sus %3 en la banca; el resto se lo queda la "
                          "máquina. Nunca sale un premio que la banca no pueda pagar, y cada premio "
                          "cobrado sale de la banca. Así, en una máquina nueva, antes de que se cobre "
                          "ningún premio:")
                    .arg(Plays(plays))
                    .arg(StakesToTheBank(plays))
                    .arg(EurosWithUnit(stakeEuros)));
    QString list = "<ul>";
    const std::vector<BankStage> stages = BankStages();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const BankStage& stage = stages[i];
        if (stage.chance == 0) {
            if (i + 1 < stages.size())
                list +=
                    Guide::tr("<li>las primeras %1 no pueden ganar nada;</li>").arg(Plays(stages[i + 1].firstPlay - 1));
            continue;
        }
        list += Guide::tr("<li>desde la jugada %1, con %2 en la banca, la máquina sortea un premio en %3 de "
                          "cada 100 jugadas;</li>")
                    .arg(stage.firstPlay)
                    .arg(EurosWithUnit(stage.bank))
                    .arg(stage.chance);
    }
    list += Guide::tr("<li>y el premio mayor, %1, no puede salir antes de la jugada %2.</li></ul>")
                .arg(EurosWithUnit(basePrizes[BlueBar]))
                .arg(FirstPlayThatCanPay(basePrizes[BlueBar]));
    w.Add(list);
}

void UpperGame(CGuideWriter& w)
{
    w.Heading(Guide::tr("El juego superior"));
    w.Paragraph(Guide::tr("Los <b>créditos de bono</b> (BONUS) se ganan con las campanas de la línea "
                          "de pago, al perder una doblada y al cambiar por bono un premio del juego "
                          "superior (más abajo). Cada crédito es una jugada del juego superior."));
    w.Paragraph(Guide::tr("Con créditos de bono y el juego base parado, pulse <b>JUEGO SUPERIOR</b>: "
                          "gasta un crédito, cuenta como una jugada de %1 y el tablero gira. Paga "
                          "cada línea completa de tres símbolos iguales: las tres filas y las dos "
                          "diagonales, %2 en total. Lo que paga cada línea está en la mitad de arriba "
                          "de la tabla de premios:")
                    .arg(EurosWithUnit(stakeEuros))
                    .arg(Lines(upperLineCount)));
    QString table = "<table cellspacing=\"4\">";
    for (int symbol : {BlueDollar, RedDollar, GreenDollar, Tree, Pouch})
        table += "<tr valign=\"middle\"><td>" + w.Three(upperSymbolPicture[symbol], smallSymbol) +
                 "</td><td align=\"right\"><b>" + EurosWithUnit(UpperSymbolPrize(symbol)) + "</b></td></tr>";
    // The rows the pay panel names rather than prices, by the words it prints.
    table += "<tr valign=\"middle\"><td>" + w.Three(upperSymbolPicture[Luck], smallSymbol) +
             "</td><td><b>LUCK</b>: " + Guide::tr("una sorpresa") + "</td></tr>";
    table += "<tr valign=\"middle\"><td>" + w.Three(upperSymbolPicture[Spot], smallSymbol) +
             "</td><td><b>SPOT</b>: " + Guide::tr("el megapot") + "</td></tr></table>";
    w.Add(table);
    w.Paragraph(Guide::tr("Los árboles %1 y los sacos %2 pueden llenar varias líneas a la vez, y cada "
                          "línea completa paga %3: hasta %4, %5.")
                    .arg(w.Picture(upperSymbolPicture[Tree], inlineSymbol))
                    .arg(w.Picture(upperSymbolPicture[Pouch], inlineSymbol))
                    .arg(EurosWithUnit(UpperSymbolPrize(Pouch)))
                    .arg(Lines(upperLineCount))
                    .arg(EurosWithUnit(UpperSymbolPrize(Pouch) * upperLineCount)));
    w.Paragraph(Guide::tr("Los premios del juego superior se pagan en <b>pasos de %1</b>. Con un "
                          "premio en espera:")
                    .arg(EurosWithUnit(upperStepEuros)));
    w.Add(Guide::tr("<ul><li><b>COBRAR</b> paga un paso en cada pulsación.</li>"
                    "<li><b>JUEGO SUPERIOR</b> cambia un paso por %1 («GANE BONUS!»); a veces, en "
                    "lugar de eso, añade un paso al premio («DOBLA»).</li>"
                    "<li>Con más de %2 ya no se cambian pasos: lo que queda se paga todo de una vez "
                    "(«NO SE PUEDE DOBLAR  [COBRA EL RESTO]»).</li></ul>")
              .arg(BonusCredits(bonusPerExchangedStep))
              .arg(BonusCredits(collectAtOnceAboveBonus)));
}

void Megapot(CGuideWriter& w)
{
    w.Heading(Guide::tr("El megapot"));
    w.Paragraph(Guide::tr("Una línea de %1 (SPOT en la tabla de premios) pone en marcha el megapot, "
                          "el bote de la máquina: el mensaje dice «MEGAPOT!!!», el bote puede crecer y "
                          "una luz recorre las cinco lámparas a la izquierda del tablero %2 %3. Sobre "
                          "cada lámpara, una cifra dice lo que vale. Pulse <b>JUEGO SUPERIOR</b> para "
                          "parar la luz:")
                    .arg(w.Picture(upperSymbolPicture[Spot], inlineSymbol))
                    .arg(w.Picture(lampOnPicture, 0.6))
                    .arg(w.Picture(lampOffPicture, 0.6)));
    w.Add(Guide::tr("<ul><li>una lámpara que vale <i>n</i> paga <i>n</i> × %1 (1 paga %1, 2 "
                    "paga %2);</li>"
                    "<li>una lámpara que vale 0 paga <b>el megapot entero</b> si el bote llega a "
                    "%3; si no, la luz pasa a la última lámpara, que paga lo que vale.</li></ul>")
              .arg(EurosWithUnit(upperStepEuros), EurosWithUnit(2 * upperStepEuros), EurosWithUnit(megapotPaysFrom)));
    w.Paragraph(Guide::tr("El premio se cobra en pasos de %1, como todos los del juego superior. "
                          "El bote del megapot se guarda de una partida a otra.")
                    .arg(EurosWithUnit(upperStepEuros)));
}

void Surprises(CGuideWriter& w)
{
    int largestAmount = 0;
    for (const MultiplyBand& band : multiplyBands)
        for (int range : band.range) largestAmount = std::max(largestAmount, range);
    const int factors = static_cast<int>(std::size(multiplyBands[0].range));  // 1 to this

    w.Heading(Guide::tr("Las sorpresas"));
    w.Paragraph(Guide::tr("Una línea de %1 (LUCK en la tabla de premios) trae una sorpresa: suena la "
                          "música de la sorpresa y empieza uno de tres juegos, que se juegan con "
                          "<b>JUEGO SUPERIOR</b>:")
                    .arg(w.Picture(upperSymbolPicture[Luck], inlineSymbol)));
    w.Add(Guide::tr("<ul>"
                    "<li><b>CAZA EL PREMIO</b>: las casillas se encienden al azar; al pulsar, se "
                    "descubre la casilla escondida, que paga su símbolo (%1 %2, %3 %4, %5 %6, "
                    "%7 o %8 %9), o pone en marcha el megapot si esconde %10.</li>"
                    "<li><b>ENCIENDE LA LINEA</b>: el tablero se llena de %8 y las líneas "
                    "parpadean una tras otra. Cada pulsación intenta encender la línea que "
                    "parpadea, con tres intentos por línea. La banca decide de antemano cuántas "
                    "líneas da: mientras quede alguna por dar, el tercer intento siempre acierta, "
                    "y el juego termina en la primera línea que se queda apagada. Cada línea "
                    "encendida vale %11, hasta %12.</li>"
                    "<li><b>MULTIPLICA</b>: la línea de mensajes muestra un factor (%13) por una "
                    "cantidad que cambia sin parar (de %11 a %14). Al pulsar, se para y paga el "
                    "producto.</li></ul>")
              .arg(w.Picture(upperSymbolPicture[BlueDollar], inlineSymbol), EurosWithUnit(UpperSymbolPrize(BlueDollar)),
                   w.Picture(upperSymbolPicture[RedDollar], inlineSymbol), EurosWithUnit(UpperSymbolPrize(RedDollar)),
                   w.Picture(upperSymbolPicture[GreenDollar], inlineSymbol),
                   EurosWithUnit(UpperSymbolPrize(GreenDollar)), w.Picture(upperSymbolPicture[Tree], inlineSymbol),
                   w.Picture(upperSymbolPicture[Pouch], inlineSymbol), EurosWithUnit(UpperSymbolPrize(Pouch)))
              .arg(w.Picture(upperSymbolPicture[Spot], inlineSymbol), EurosWithUnit(upperStepEuros))
              .arg(Lines(upperLineCount))
              .arg(Listed(Numbers(1, factors), Guide::tr("o")))
              .arg(EurosWithUnit(largestAmount)));
    w.Paragraph(Guide::tr("Lo ganado en una sorpresa se cobra en pasos de %1.").arg(EurosWithUnit(upperStepEuros)));
}

void Keys(CGuideWriter& w)
{
    w.Heading(Guide::tr("El teclado"));
    w.Add(Guide::tr("<ul>"
                    "<li><b>Tab</b> y las <b>flechas</b> pasan de un botón a otro.</li>"
                    "<li><b>Espacio</b> o <b>Intro</b> pulsan el botón que tiene el foco.</li>"
                    "<li><b>M</b> quita y devuelve el sonido.</li>"
                    "<li><b>F1</b> abre esta guía, que puede quedarse abierta junto a la "
                    "máquina; <b>Escape</b> la cierra, como cierra <i>Contadores</i>.</li>"
                    "<li><b>F10</b> abre los menús; <b>Alt</b> con la letra subrayada abre el suyo "
                    "(Alt+O <i>Opciones</i>, Alt+A <i>Ayuda</i>).</li>"
                    "<li><b>F11</b> muestra la máquina sola, a pantalla completa; <b>F11</b> o "
                    "<b>Escape</b> vuelven a la ventana, donde estaba.</li>"
                    "<li>En la ventana, <b>Escape</b> termina la partida en el acto, sin "
                    "despedida, y también <b>Intro</b> cuando ningún botón tiene el foco; pero no "
                    "antes de que acabe el giro del arranque. Cerrar la ventana se despide con "
                    "«%1».</li></ul>")
              .arg(CFarewell::Text()));
}

void ScreenReader(CGuideWriter& w)
{
    w.Heading(Guide::tr("Con un lector de pantalla"));
    w.Paragraph(Guide::tr("La máquina se juega también con un lector de pantalla, como Orca en GNOME. "
                          "Inicie el juego como de costumbre: Qt activa la accesibilidad en cuanto hay "
                          "un lector de pantalla en marcha. Se juega con el teclado, como se explica "
                          "arriba."));
    w.Add(Guide::tr("<ul>"
                    "<li>Cada botón dice su nombre: JUGAR, COBRAR, JUEGO SUPERIOR y «Rodillo 1» a "
                    "«Rodillo 3», con RETENCION o AVANCE cuando la máquina los ofrece.</li>"
                    "<li>Cada contador se lee como un texto con su nombre: «Gastos», «Cobros», «Premio», "
                    "«Créditos de bono», «Megapot», «Lámpara 1 del megapot» a «Lámpara 5 del "
                    "megapot» y «Mensajes de la máquina», que dice lo que pasa. Se leen sin dejar "
                    "los botones, con la revisión plana del lector (en Orca, 7, 8 y 9 del teclado "
                    "numérico; en un portátil, Bloq Mayús con U, I y O). Cuando un contador cambia, "
                    "el lector recibe su texto nuevo.</li>"
                    "<li>«Línea de pago» dice los tres símbolos de la línea de pago, de izquierda a "
                    "derecha, cuando los rodillos se paran; «Tablero superior», las nueve casillas "
                    "del tablero, fila por fila, cuando el tablero se para.</li>"
                    "<li>Un aviso en la barra del menú (que los contadores no se pueden guardar, por "
                    "ejemplo) se lee en cuanto aparece.</li></ul>"));
}

}  // namespace

GuidePage MakeGuidePage()
{
    CGuideWriter w;
    w.Add("<html><body>");
    w.Add("<h1>" + Guide::tr("Cómo se juega") + "</h1>");
    Introduction(w);
    Stake(w);
    PayLine(w);
    HoldsAndNudges(w);
    LadderAndCollect(w);
    NewMachine(w);
    UpperGame(w);
    Megapot(w);
    Surprises(w);
    Keys(w);
    ScreenReader(w);
    w.Add("</body></html>");
    return w.page;
}
