// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GuidePage.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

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
                          "con créditos de bono. La máquina paga de una banca que llenan las "
                          "jugadas: decide cada jugada antes de que giren los rodillos, y nunca "
                          "da un premio que su banca no pueda pagar."));
}

void Stake(CGuideWriter& w)
{
    w.Heading(Guide::tr("La jugada y los contadores"));
    w.Paragraph(Guide::tr("Cada jugada cuesta <b>%1</b>, en el juego base y en el superior (que "
                          "además gasta un crédito de bono). Los números rojos y verdes de la "
                          "máquina son contadores:")
                    .arg(EurosWithUnit(stakeEuros)));
    w.Add(Guide::tr("<ul>"
                    "<li><b>GASTOS</b>: lo jugado en esta partida, %1 por jugada.</li>"
                    "<li><b>COBROS</b>: lo cobrado en esta partida.</li>"
                    "<li><b>PREMIO</b> (bajo el tablero): el premio que espera a ser cobrado.</li>"
                    "<li><b>BONUS</b>: los créditos de bono.</li>"
                    "<li><b>MEGAPOT</b> (bajo las lámparas): el bote del megapot.</li>"
                    "<li>La línea de mensajes, entre los rodillos y los botones, dice lo que "
                    "pasa.</li></ul>")
              .arg(EurosWithUnit(stakeEuros)));
    w.Paragraph(Guide::tr("Las cifras de siempre (jugadas, dinero jugado y pagado, la banca) están "
                          "en <i>Opciones › Contadores</i>. Al pasar el puntero sobre un contador o "
                          "un botón, la máquina dice qué es."));
}

void PayLine(CGuideWriter& w)
{
    w.Heading(Guide::tr("La línea de pago"));
    w.Paragraph(Guide::tr("Pulse <b>JUGAR</b>: los tres rodillos giran y se paran de izquierda a "
                          "derecha. Paga la fila del centro, la línea de pago, cuando muestra tres "
                          "símbolos iguales:"));
    QString table = "<table cellspacing=\"4\">";
    for (int symbol = BlueBar; symbol >= Orange; --symbol)
        table += "<tr valign=\"middle\"><td>" + w.Three(baseSymbolPicture[symbol], smallSymbol) +
                 "</td><td align=\"right\"><b>" + EurosWithUnit(basePrizes[symbol]) + "</b></td></tr>";
    table += "</table>";
    w.Add(table);
    w.Paragraph(Guide::tr("Cada %1 campana en la línea de pago da un crédito de bono; tres campanas "
                          "dan %2, pero ningún premio.")
                    .arg(w.Picture(baseSymbolPicture[Bell], inlineSymbol))
                    .arg(BonusForThreeBells()));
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
    w.Paragraph(Guide::tr("Un premio no se paga solo. Mientras se muestra, elija:"));
    w.Add(Guide::tr("<ul><li><b>COBRAR</b> lo paga: el mensaje dice «COBRA!», suena la caja y "
                    "COBROS sube.</li>"
                    "<li><b>JUGAR</b> lo dobla en la escalera de premios: si gana, el premio sube "
                    "un peldaño; si pierde, se convierte en créditos de bono.</li></ul>"));
    w.Paragraph(Guide::tr("La tabla de premios, a la derecha de los rodillos, parpadea entre lo "
                          "que da ganar (el peldaño siguiente, en rojo) y lo que da perder "
                          "(BONUS):"));
    QString table = Guide::tr("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">"
                              "<tr><th>premio</th><th>si gana</th><th>probabilidad</th><th>si pierde</th></tr>");
    for (const LadderRung& rung : gambleLadder)
        table +=
            QString(
                "<tr><td align=\"right\">%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td><td>%4</td></tr>")
                .arg(EurosWithUnit(rung.from), EurosWithUnit(rung.to))
                .arg(Guide::tr("%1 %").arg(ChanceInHundred(rung.limit)))
                .arg(Guide::tr("%1 créditos").arg(BonusForLostGamble(rung.from)));
    for (int symbol = Orange; symbol <= BlueBar; ++symbol) {
        const double prize = basePrizes[symbol];
        if (std::any_of(std::begin(gambleLadder), std::end(gambleLadder),
                        [&](const LadderRung& rung) { return rung.from == prize; }))
            continue;
        table += QString("<tr><td align=\"right\">%1</td><td align=\"center\">—</td><td "
                         "align=\"right\">%2</td><td>%3</td></tr>")
                     .arg(EurosWithUnit(prize))
                     .arg(Guide::tr("%1 %").arg(0))
                     .arg(Guide::tr("%1 créditos").arg(BonusForLostGamble(prize)));
    }
    table += "</table>";
    w.Add(table);
    w.Paragraph(Guide::tr("La escalera sube solo mientras la banca puede pagar el peldaño. Con más "
                          "de %1 créditos de bono no se puede doblar: el premio se cobra en el acto "
                          "(«NO SE PUEDE DOBLAR [COBRA EL RESTO]»).")
                    .arg(collectAtOnceAboveBonus));
}

void UpperGame(CGuideWriter& w)
{
    w.Heading(Guide::tr("El juego superior"));
    w.Paragraph(Guide::tr("Los <b>créditos de bono</b> (BONUS) se ganan con las campanas de la línea "
                          "de pago, al perder una doblada y al cambiar pasos de un premio superior. "
                          "Cada uno es una jugada del juego superior."));
    w.Paragraph(Guide::tr("Con créditos de bono y el juego base parado, pulse <b>JUEGO SUPERIOR</b>: "
                          "gasta un crédito, cuenta como una jugada de %1 y el tablero gira. Paga "
                          "cada línea completa de tres símbolos iguales: las tres filas y las dos "
                          "diagonales, %2 líneas en total.")
                    .arg(EurosWithUnit(stakeEuros))
                    .arg(upperLineCount));
    QString table = "<table cellspacing=\"4\">";
    for (int symbol : {BlueDollar, RedDollar, GreenDollar, Tree, Pouch})
        table += "<tr valign=\"middle\"><td>" + w.Three(upperSymbolPicture[symbol], smallSymbol) +
                 "</td><td align=\"right\"><b>" + EurosWithUnit(UpperSymbolPrize(symbol)) + "</b></td></tr>";
    table += "<tr valign=\"middle\"><td>" + w.Three(upperSymbolPicture[Luck], smallSymbol) + "</td><td><b>" +
             Guide::tr("una sorpresa") + "</b></td></tr>";
    table += "<tr valign=\"middle\"><td>" + w.Three(upperSymbolPicture[Spot], smallSymbol) + "</td><td><b>" +
             Guide::tr("el megapot") + "</b></td></tr></table>";
    w.Add(table);
    w.Paragraph(Guide::tr("Una línea de %1 o de %2 paga %3 por cada línea completa: hasta %4 "
                          "líneas, %5.")
                    .arg(w.Picture(upperSymbolPicture[Tree], inlineSymbol))
                    .arg(w.Picture(upperSymbolPicture[Pouch], inlineSymbol))
                    .arg(EurosWithUnit(UpperSymbolPrize(Pouch)))
                    .arg(upperLineCount)
                    .arg(EurosWithUnit(UpperSymbolPrize(Pouch) * upperLineCount)));
    w.Paragraph(Guide::tr("Los premios del juego superior se pagan en <b>pasos de %1</b>. Con un "
                          "premio en espera:")
                    .arg(EurosWithUnit(upperStepEuros)));
    w.Add(Guide::tr("<ul><li><b>COBRAR</b> paga un paso en cada pulsación.</li>"
                    "<li><b>JUEGO SUPERIOR</b> cambia un paso por %1 créditos de bono («GANE "
                    "BONUS!»); a veces, en cambio, añade un paso («DOBLA»).</li>"
                    "<li>Con más de %2 créditos de bono, lo que queda se paga todo de una "
                    "vez.</li></ul>")
              .arg(bonusPerExchangedStep)
              .arg(collectAtOnceAboveBonus));
}

void Megapot(CGuideWriter& w)
{
    w.Heading(Guide::tr("El megapot"));
    w.Paragraph(Guide::tr("Una línea de %1 pone en marcha el megapot: el bote (MEGAPOT) puede crecer, "
                          "y una luz corre por las cinco lámparas de la izquierda del tablero %2 %3. "
                          "Sobre cada lámpara, una cifra dice lo que vale. Pulse <b>JUEGO "
                          "SUPERIOR</b> para parar la luz:")
                    .arg(w.Picture(upperSymbolPicture[Spot], inlineSymbol))
                    .arg(w.Picture(lampOnPicture, 0.6))
                    .arg(w.Picture(lampOffPicture, 0.6)));
    w.Add(Guide::tr("<ul><li>una lámpara que vale <i>n</i> paga <i>n</i> × %1 (1 paga %1, 2 "
                    "paga %2);</li>"
                    "<li>una lámpara que vale 0 paga <b>el megapot entero</b> si el bote llega a "
                    "%3; si no, la luz pasa a la última lámpara, que paga lo que vale.</li></ul>")
              .arg(EurosWithUnit(upperStepEuros), EurosWithUnit(2 * upperStepEuros), EurosWithUnit(megapotPaysFrom)));
    w.Paragraph(Guide::tr("El premio se cobra en pasos de %1, como todos los del juego superior. "
                          "El bote se guarda de una partida a otra.")
                    .arg(EurosWithUnit(upperStepEuros)));
}

void Surprises(CGuideWriter& w)
{
    int largestAmount = 0;
    for (const MultiplyBand& band : multiplyBands)
        for (int range : band.range) largestAmount = std::max(largestAmount, range);
    const int factors = static_cast<int>(std::size(multiplyBands[0].range));

    w.Heading(Guide::tr("Las sorpresas"));
    w.Paragraph(Guide::tr("Una línea de %1 trae una sorpresa: suena la música de la sorpresa y empieza uno de "
                          "tres juegos, que se juegan con <b>JUEGO SUPERIOR</b>:")
                    .arg(w.Picture(upperSymbolPicture[Luck], inlineSymbol)));
    w.Add(Guide::tr("<ul>"
                    "<li><b>CAZA EL PREMIO</b>: las casillas se encienden al azar; al pulsar, se "
                    "descubre una casilla escondida y paga su símbolo (%1 %2, %3 %4, %5 %6, "
                    "%7 o %8 %9), o pone en marcha el megapot si esconde %10.</li>"
                    "<li><b>ENCIENDE LA LINEA</b>: el tablero se llena de %8 y las líneas "
                    "parpadean una tras otra. Cada pulsación intenta encender la línea que "
                    "parpadea; el último intento de cada línea siempre acierta mientras queden "
                    "líneas por ganar. Cada línea encendida vale %11, hasta %12 líneas.</li>"
                    "<li><b>MULTIPLICA</b>: la línea de mensajes muestra un factor (de 1 a %13) "
                    "por una cantidad que cambia sin parar (de %11 a %14). Al pulsar, se "
                    "para y paga el producto.</li></ul>")
              .arg(w.Picture(upperSymbolPicture[BlueDollar], inlineSymbol), EurosWithUnit(UpperSymbolPrize(BlueDollar)),
                   w.Picture(upperSymbolPicture[RedDollar], inlineSymbol), EurosWithUnit(UpperSymbolPrize(RedDollar)),
                   w.Picture(upperSymbolPicture[GreenDollar], inlineSymbol),
                   EurosWithUnit(UpperSymbolPrize(GreenDollar)), w.Picture(upperSymbolPicture[Tree], inlineSymbol),
                   w.Picture(upperSymbolPicture[Pouch], inlineSymbol), EurosWithUnit(UpperSymbolPrize(Pouch)))
              .arg(w.Picture(upperSymbolPicture[Spot], inlineSymbol), EurosWithUnit(upperStepEuros))
              .arg(upperLineCount)
              .arg(factors)
              .arg(EurosWithUnit(largestAmount)));
    w.Paragraph(Guide::tr("Lo ganado en una sorpresa se cobra en pasos de %1.").arg(EurosWithUnit(upperStepEuros)));
}

void Keys(CGuideWriter& w)
{
    w.Heading(Guide::tr("El teclado"));
    w.Add(Guide::tr("<ul>"
                    "<li><b>Tab</b> y las <b>flechas</b> pasan de un botón a otro.</li>"
                    "<li><b>Espacio</b> o <b>Intro</b> pulsan el botón marcado.</li>"
                    "<li><b>Escape</b> termina la partida en el acto, sin despedida; cerrar la "
                    "ventana se despide con «Gracias por jugar!».</li>"
                    "<li><b>F10</b>, o <b>Alt</b> con la letra subrayada, abre los menús.</li>"
                    "<li><b>F1</b> abre esta guía, que puede quedarse abierta junto a la "
                    "máquina.</li></ul>"));
}

void ScreenReader(CGuideWriter& w)
{
    w.Heading(Guide::tr("Con un lector de pantalla"));
    w.Paragraph(Guide::tr("La máquina se juega también con un lector de pantalla, como Orca en GNOME. "
                          "Inicie la máquina como siempre: Qt activa la accesibilidad en cuanto hay un "
                          "lector de pantalla en marcha. Se juega con el teclado, como arriba."));
    w.Add(Guide::tr("<ul>"
                    "<li>Cada botón dice su nombre: JUGAR, COBRAR, JUEGO SUPERIOR y «Rodillo 1» a "
                    "«Rodillo 3», con RETENCION o AVANCE cuando la máquina los ofrece.</li>"
                    "<li>Cada contador es un texto con su nombre: «Gastos», «Cobros», «Premio», "
                    "«Créditos de bono», «Megapot», «Lámpara 1 del megapot» a «Lámpara 5 del "
                    "megapot» y «Mensajes de la máquina», que dice lo que pasa. Se leen sin dejar "
                    "los botones, con la revisión plana del lector (en Orca, 7, 8 y 9 del teclado "
                    "numérico; en un portátil, Bloq Mayús con U, I y O). Cuando un contador cambia, "
                    "el lector recibe su texto nuevo.</li>"
                    "<li>«Línea de pago» dice los tres símbolos de la línea de pago, de izquierda a "
                    "derecha, cuando los rodillos se paran; «Tablero superior», las nueve casillas "
                    "del tablero, fila por fila, cuando el tablero se para.</li>"
                    "<li>Un aviso que aparece bajo el menú (los contadores no se pueden guardar) "
                    "se lee al aparecer.</li></ul>"));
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
    UpperGame(w);
    Megapot(w);
    Surprises(w);
    Keys(w);
    ScreenReader(w);
    w.Add("</body></html>");
    return w.page;
}
