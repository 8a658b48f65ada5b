<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Abajo</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>En medio</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Rodillo %1</source>
        <translation>Reel %1</translation>
    </message>
    <message>
        <source>Mensajes de la máquina</source>
        <translation>Machine messages</translation>
    </message>
    <message>
        <source>Premio</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>Créditos de bono</source>
        <translation>Bonus credits</translation>
    </message>
    <message>
        <source>Cobros</source>
        <translation>Collected</translation>
    </message>
    <message>
        <source>Gastos</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Lámpara %1 del megapot</source>
        <translation>Megapot lamp %1</translation>
    </message>
    <message>
        <source>Línea de pago</source>
        <translation>Pay line</translation>
    </message>
    <message>
        <source>Tablero superior</source>
        <translation>Upper board</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Acerca de Mirvo Slot</source>
        <translation>About Mirvo Slot</translation>
    </message>
    <message>
        <source>Versión 1.2 (Julio 2002)</source>
        <translation>Version 1.2 (July 2002)</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CFarewell</name>
    <message>
        <source>Gracias por jugar!</source>
        <translation>Thanks for playing!</translation>
    </message>
</context>
<context>
    <name>CGuideWindow</name>
    <message>
        <source>Cómo se juega</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CKavrimDlg</name>
    <message>
        <source>Manipulación en valores internos</source>
        <translation>The machine&apos;s stored counters have been tampered with</translation>
    </message>
    <message>
        <source>No se pueden guardar los contadores en %1</source>
        <translation>The counters cannot be saved in %1</translation>
    </message>
    <message>
        <source>No se puede grabar la partida en %1</source>
        <translation>The session cannot be recorded in %1</translation>
    </message>
</context>
<context>
    <name>CMenus</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Contadores</source>
        <translation>&amp;Counters</translation>
    </message>
    <message>
        <source>&amp;Pantalla completa</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Cómo se juega</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>&amp;Acerca de Mirvo Slot</source>
        <translation>&amp;About Mirvo Slot</translation>
    </message>
    <message>
        <source>&amp;Sonido</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>&amp;Activado</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>Volumen %1 %</source>
        <translation>Volume %1%</translation>
    </message>
    <message>
        <source>&amp;Tamaño</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Ajustado a la pantalla</source>
        <translation>&amp;Fit to Screen</translation>
    </message>
    <message>
        <source>&amp;Grabar las partidas</source>
        <translation>&amp;Record Sessions</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Contadores</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Desde que la máquina empezó (archivo de valores)</source>
        <translation>Since the machine was first started (values file)</translation>
    </message>
    <message>
        <source>Jugadas</source>
        <translation>Plays</translation>
    </message>
    <message>
        <source>Dinero jugado</source>
        <translation>Money staked</translation>
    </message>
    <message>
        <source>Dinero pagado</source>
        <translation>Money paid out</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Banca</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Créditos de bono</source>
        <translation>Bonus credits</translation>
    </message>
    <message>
        <source>Megapot</source>
        <translation>Megapot</translation>
    </message>
    <message>
        <source>Esta partida</source>
        <translation>This session</translation>
    </message>
    <message>
        <source>Archivo de valores</source>
        <translation>Values file</translation>
    </message>
    <message>
        <source>Guardado en</source>
        <translation>Saved in</translation>
    </message>
    <message>
        <source>Se puede guardar</source>
        <translation>Saving works</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no: los contadores no se guardan</source>
        <translation>no: the counters are not being saved</translation>
    </message>
</context>
<context>
    <name>CNoticeStrip</name>
    <message>
        <source>Cerrar el aviso</source>
        <translation>Close this notice</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>CReplayDriver</name>
    <message>
        <source>repetición detenida</source>
        <translation>replay stopped</translation>
    </message>
    <message>
        <source>repetición interrumpida</source>
        <translation>replay broken off</translation>
    </message>
    <message>
        <source>repetición terminada</source>
        <translation>replay finished</translation>
    </message>
    <message>
        <source>la repetición se aparta de la grabación</source>
        <translation>the replay diverges from the recording</translation>
    </message>
    <message>
        <source>repetición de %1</source>
        <translation>replay of %1</translation>
    </message>
    <message>
        <source>La repetición se aparta de la grabación en la jugada %1 (línea %2)</source>
        <translation>The replay diverges from the recording at play %1 (line %2)</translation>
    </message>
    <message>
        <source>No se puede leer la sesión %1</source>
        <translation>The session %1 cannot be read</translation>
    </message>
</context>
<context>
    <name>CSpeed</name>
    <message>
        <source>Configuración Velocidad</source>
        <translation>Speed Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velocidad Ruedas</source>
        <translation>Reel Speed</translation>
    </message>
    <message>
        <source>Lento</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Rápido</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Muy Rápido</source>
        <translation>Very Fast</translation>
    </message>
    <message>
        <source>Extra Rápido</source>
        <translation>Extra Fast</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mirvo Slot Machine, una máquina tragaperras de bar española.</source>
        <translation>Mirvo Slot Machine, a Spanish bar-room fruit machine.</translation>
    </message>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Guarda los contadores de la máquina en FILE.</source>
        <translation>Keep the machine&apos;s counters in FILE.</translation>
    </message>
    <message>
        <source>Uso:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Graba la partida en FILE.</source>
        <translation>Record the session into FILE.</translation>
    </message>
    <message>
        <source>Repite en la ventana la partida grabada en FILE, desde sus propios contadores, sin guardar nada.</source>
        <translation>Replay the session recorded in FILE in the window, from its own counters, saving nothing.</translation>
    </message>
    <message>
        <source>Repite X veces más deprisa de lo que se jugó (de 1 a %1).</source>
        <translation>Replay X times faster than it was played (1 to %1).</translation>
    </message>
    <message>
        <source>Repite al instante y sin mostrarlas las jugadas anteriores a la jugada pagada N, y muestra en la ventana desde ella.</source>
        <translation>Replay the paid plays before paid play N at once, unseen, and show the rest in the window from it.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>La jugada y los contadores</source>
        <translation>Plays and meters</translation>
    </message>
    <message>
        <source>Las cifras de siempre (jugadas, dinero jugado y pagado, la banca) están en &lt;i&gt;Opciones › Contadores&lt;/i&gt;. Al pasar el puntero sobre un contador o un botón, la máquina dice qué es.</source>
        <translation>The all-time figures (plays, money staked and paid out, the bank) are under &lt;i&gt;Options › Counters&lt;/i&gt;. Rest the pointer on a meter or a button to see what it is.</translation>
    </message>
    <message>
        <source>La línea de pago</source>
        <translation>The pay line</translation>
    </message>
    <message>
        <source>Retenciones y avances</source>
        <translation>Holds and nudges</translation>
    </message>
    <message>
        <source>&lt;b&gt;RETENCION&lt;/b&gt;: tras una línea perdedora con dos símbolos iguales, la máquina puede ofrecer retenciones; los tres botones bajo los rodillos dicen entonces RETENCION. Pulse el botón de cada rodillo que quiera conservar (suena al retenerlo) y después &lt;b&gt;JUGAR&lt;/b&gt;: los demás rodillos giran una vez más, gratis.</source>
        <translation>&lt;b&gt;RETENCION&lt;/b&gt; (hold): after a losing line with two matching symbols, the machine may offer holds, and the three buttons under the reels then read RETENCION. Press the button of each reel you want to keep (a sound confirms each hold), then &lt;b&gt;JUGAR&lt;/b&gt;: the other reels spin once more, free of charge.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AVANCE&lt;/b&gt;: a veces la máquina ofrece avances; el mensaje dice &lt;b&gt;AVANCES n&lt;/b&gt;, los que quedan, y los botones dicen AVANCE. Cada pulsación baja su rodillo una fila. Si ve un premio encima de la línea de pago, bájelo con los rodillos que lo necesitan; un avance mal dado lo pierde. &lt;b&gt;JUGAR&lt;/b&gt; o &lt;b&gt;COBRAR&lt;/b&gt; terminan los avances.</source>
        <translation>&lt;b&gt;AVANCE&lt;/b&gt; (nudge): sometimes the machine offers nudges; the message line shows &lt;b&gt;AVANCES n&lt;/b&gt; (nudges), the number left, and the buttons read AVANCE. Each press moves its reel down one row. If you see a win just above the pay line, bring it down with the reels that need it; a nudge on the wrong reel can lose it. &lt;b&gt;JUGAR&lt;/b&gt; or &lt;b&gt;COBRAR&lt;/b&gt; ends the nudges.</translation>
    </message>
    <message>
        <source>Cobrar o doblar</source>
        <translation>Collect or gamble</translation>
    </message>
    <message>
        <source>La tabla de premios, a la derecha de los rodillos, parpadea entre lo que da ganar (el peldaño siguiente, en rojo) y lo que da perder (BONUS):</source>
        <translation>The pay panel, to the right of the reels, flashes between what a win would bring (the next rung, in red) and what a loss would bring (BONUS):</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;th&gt;premio&lt;/th&gt;&lt;th&gt;si gana&lt;/th&gt;&lt;th&gt;probabilidad&lt;/th&gt;&lt;th&gt;si pierde&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;th&gt;prize&lt;/th&gt;&lt;th&gt;if you win&lt;/th&gt;&lt;th&gt;chance&lt;/th&gt;&lt;th&gt;if you lose&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>El juego superior</source>
        <translation>The upper game</translation>
    </message>
    <message>
        <source>una sorpresa</source>
        <translation>a surprise</translation>
    </message>
    <message>
        <source>el megapot</source>
        <translation>the megapot</translation>
    </message>
    <message>
        <source>Los premios del juego superior se pagan en &lt;b&gt;pasos de %1&lt;/b&gt;. Con un premio en espera:</source>
        <translation>Upper-game prizes are paid in &lt;b&gt;steps of %1&lt;/b&gt;. While one is waiting:</translation>
    </message>
    <message>
        <source>El megapot</source>
        <translation>The megapot</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;una lámpara que vale &lt;i&gt;n&lt;/i&gt; paga &lt;i&gt;n&lt;/i&gt; × %1 (1 paga %1, 2 paga %2);&lt;/li&gt;&lt;li&gt;una lámpara que vale 0 paga &lt;b&gt;el megapot entero&lt;/b&gt; si el bote llega a %3; si no, la luz pasa a la última lámpara, que paga lo que vale.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;a lamp worth &lt;i&gt;n&lt;/i&gt; pays &lt;i&gt;n&lt;/i&gt; × %1 (1 pays %1, 2 pays %2);&lt;/li&gt;&lt;li&gt;a lamp worth 0 pays &lt;b&gt;the whole megapot&lt;/b&gt; if the megapot holds at least %3; if it holds less, the light moves on to the last lamp, which pays what it is worth.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Las sorpresas</source>
        <translation>The surprises</translation>
    </message>
    <message>
        <source>Lo ganado en una sorpresa se cobra en pasos de %1.</source>
        <translation>Surprise winnings are collected in steps of %1.</translation>
    </message>
    <message>
        <source>El teclado</source>
        <translation>The keyboard</translation>
    </message>
    <message>
        <source>Cómo se juega</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>crédito</source>
        <translation>credit</translation>
    </message>
    <message>
        <source>créditos</source>
        <translation>credits</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>jugada</source>
        <translation>play</translation>
    </message>
    <message>
        <source>jugadas</source>
        <translation>plays</translation>
    </message>
    <message>
        <source>Cuidado: con un premio a la vista, &lt;b&gt;JUGAR&lt;/b&gt; no hace una jugada nueva, sino que se juega ese premio. Para guardarlo, pulse antes &lt;b&gt;COBRAR&lt;/b&gt;.</source>
        <translation>Careful: while a prize is showing, &lt;b&gt;JUGAR&lt;/b&gt; does not start a new play; it gambles the prize. To keep the prize, press &lt;b&gt;COBRAR&lt;/b&gt; first.</translation>
    </message>
    <message>
        <source>Por qué paga poco una máquina nueva</source>
        <translation>Why a new machine pays little</translation>
    </message>
    <message>
        <source>&lt;li&gt;las primeras %1 no pueden ganar nada;&lt;/li&gt;</source>
        <translation>&lt;li&gt;the first %1 cannot win anything;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;desde la jugada %1, con %2 en la banca, la máquina sortea un premio en %3 de cada 100 jugadas;&lt;/li&gt;</source>
        <translation>&lt;li&gt;from play %1 on, with %2 in the bank, the machine draws for a prize in %3 plays out of 100;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;y el premio mayor, %1, no puede salir antes de la jugada %2.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;li&gt;and the top prize, %1, cannot come up before play %2.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Con un lector de pantalla</source>
        <translation>With a screen reader</translation>
    </message>
    <message>
        <source></source>
        <comment>GLOSSARY OF THE MACHINE&apos;S WORDS. The machine keeps its Spanish words in every language, as a cabinet in a Spanish bar would: leave them exactly as written (capitals, spaces, no accents) and say what each one means, in brackets, where the guide first uses it; the tooltips (context ToolTip) name them the same way. Each word, its meaning, and where the player meets it: -- JUGAR (play): the button at the bottom right; starts a play, or gambles a prize that is showing. -- COBRAR (collect): the button at the bottom left; pays out the prize showing, an upper-game prize one step at a time. -- JUEGO SUPERIOR (upper game): the button above JUGAR, and the name of the game on the board above the reels; plays a bonus credit there, trades a step for bonus credits, and stops the megapot&apos;s light and the surprises. -- RETENCION (hold) and AVANCE (nudge): the captions of the three buttons under the reels while the machine offers holds or nudges. -- BONUS (bonus): the caption of the bonus-credit meter; the bottom row of the pay panel (what a lost gamble turns into); and a message when bells land on the pay line. -- COBROS (collected) and GASTOS (spent): the captions of the meters of the money collected and staked in this session, at the lower left. -- LUCK and SPOT: rows of the pay panel (the table of prizes right of the reels): a line of three crystal balls (LUCK) brings a surprise, a line of three chests (SPOT) starts the megapot. -- Messages on the message line, quoted in the guide: MIRVO SLOT (the machine&apos;s name: the greeting); PREMIO (prize) with the amount won; COBRA! (collect!) as a prize is paid; GANE BONUS! (bonus won!) when a lost gamble or a traded step becomes bonus credits; DOBLA (doubles) when a trade adds a step to the prize instead; AVANCES (nudges) with the nudges left; NO SE PUEDE DOBLAR [COBRA EL RESTO] (no gambling: collect the rest) when so many bonus credits are held that every prize is paid at once; MEGAPOT!!! when the megapot starts. -- CAZA EL PREMIO (hunt the prize), ENCIENDE LA LINEA (light the line) and MULTIPLICA (multiply): the three surprises, named on the message line. -- MEGAPOT: the machine&apos;s jackpot, shown under the five lamps; &quot;megapot&quot; is also the feature&apos;s name in the text, translated or kept as the language prefers. The menus, the guide, the meters&apos; names for a screen reader (context Accessibility) and the farewell (context CKavrimDlg) are no machine words: they are translated, and the guide quotes them as translated.</comment>
        <translation></translation>
    </message>
    <message>
        <source>crédito de bono</source>
        <translation>bonus credit</translation>
    </message>
    <message>
        <source>créditos de bono</source>
        <translation>bonus credits</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Mirvo Slot es una máquina tragaperras de dos pantallas. Abajo está el &lt;b&gt;juego base&lt;/b&gt;: tres rodillos y una línea de pago. Arriba está el &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt;: un tablero de tres por tres casillas que se juega con créditos de bono. La máquina paga los premios de una banca que llenan las jugadas: decide cada jugada antes de que giren los rodillos, y nunca da un premio que su banca no pueda pagar.</source>
        <translation>Mirvo Slot is a Spanish fruit machine with two games, one above the other. At the bottom, the &lt;b&gt;base game&lt;/b&gt; has three reels and one pay line. At the top, the &lt;b&gt;upper game&lt;/b&gt; (JUEGO SUPERIOR) is a three-by-three board played with bonus credits. The machine pays its prizes out of a bank fed by the plays: it decides each play before the reels spin, and it never awards a prize its bank cannot cover.&lt;/p&gt;&lt;p&gt;Like any machine in a Spanish bar, it speaks Spanish: its buttons, meters and messages keep their Spanish words, and this guide explains each one where it first comes up.</translation>
    </message>
    <message>
        <source>Cada jugada cuesta &lt;b&gt;%1&lt;/b&gt;, tanto en el juego base como en el superior (que además gasta un crédito de bono). Los contadores luminosos de la máquina muestran:</source>
        <translation>Each play costs &lt;b&gt;%1&lt;/b&gt;, the stake, in the base game and in the upper game alike (where it also uses up a bonus credit). The machine&apos;s LED meters show:</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;La cifra grande, arriba a la izquierda: el premio que espera a ser cobrado.&lt;/li&gt;&lt;li&gt;Debajo, las cinco lámparas del megapot, el bote de la máquina, con lo que vale cada una encima; bajo ellas, lo que hay en el megapot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;BONUS&lt;/b&gt;, a media altura a la izquierda: los créditos de bono.&lt;/li&gt;&lt;li&gt;&lt;b&gt;COBROS&lt;/b&gt;, abajo a la izquierda: el dinero cobrado en esta partida.&lt;/li&gt;&lt;li&gt;&lt;b&gt;GASTOS&lt;/b&gt;, debajo de COBROS: el dinero jugado en esta partida, %1 por jugada.&lt;/li&gt;&lt;li&gt;La línea de mensajes, entre el tablero del juego superior (arriba) y los rodillos (abajo), dice lo que pasa.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;The large figure at the top left: the prize waiting to be collected.&lt;/li&gt;&lt;li&gt;Below it, the five lamps of the megapot, the machine&apos;s jackpot, each with its value above it; under them, the amount in the megapot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;BONUS&lt;/b&gt;, halfway down on the left: your bonus credits.&lt;/li&gt;&lt;li&gt;&lt;b&gt;COBROS&lt;/b&gt; (collected), at the lower left: the money collected this session.&lt;/li&gt;&lt;li&gt;&lt;b&gt;GASTOS&lt;/b&gt; (spent), under COBROS: the money staked this session, %1 a play.&lt;/li&gt;&lt;li&gt;The message line, between the upper game&apos;s board above and the reels below, tells you what is happening.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>A la derecha está la tabla de premios; debajo, los botones &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt; y &lt;b&gt;JUGAR&lt;/b&gt;. &lt;b&gt;COBRAR&lt;/b&gt; está abajo a la izquierda, y cada rodillo tiene su botón debajo.</source>
        <translation>On the right is the &lt;b&gt;pay panel&lt;/b&gt;, the table of prizes; below it are the buttons &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt; (upper game) and &lt;b&gt;JUGAR&lt;/b&gt; (play). &lt;b&gt;COBRAR&lt;/b&gt; (collect) is at the bottom left, and each reel has a button of its own beneath it.</translation>
    </message>
    <message>
        <source>Pulse &lt;b&gt;JUGAR&lt;/b&gt;: los tres rodillos giran y se paran de izquierda a derecha. Paga solo la fila del centro, la línea de pago, y solo con tres símbolos iguales; tres iguales en otra fila no pagan nada. La señalan dos luces a los lados de los rodillos, rojas, que se vuelven doradas mientras se muestra un premio. Los premios, como en la mitad de abajo de la tabla de premios:</source>
        <translation>Press &lt;b&gt;JUGAR&lt;/b&gt;: the three reels spin and stop from left to right. Only the middle row, the pay line, can win, and only with three matching symbols; three of a kind on any other row pay nothing. Two lamps at either side of the reels mark the pay line: red, turning gold while a prize is showing. The prizes, as on the lower half of the pay panel:</translation>
    </message>
    <message>
        <source>Un premio ganado no se paga solo: el mensaje dice &lt;b&gt;PREMIO&lt;/b&gt; y su importe, y la cifra grande lo muestra. Mientras se muestra, elija:</source>
        <translation>A prize is not paid out automatically: the message line shows &lt;b&gt;PREMIO&lt;/b&gt; (prize) and the amount, and so does the large figure. While it is showing, you choose:</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;COBRAR&lt;/b&gt; lo paga: el mensaje dice «COBRA!», suena la caja y COBROS sube.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JUGAR&lt;/b&gt; lo dobla en la escalera de premios: si gana, el premio sube un peldaño; si pierde, se convierte en créditos de bono y el mensaje dice «GANE BONUS!».&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;COBRAR&lt;/b&gt; pays it out: the message line shows “COBRA!” (collect!), the coins ring and COBROS goes up.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JUGAR&lt;/b&gt; gambles it on the prize ladder: win, and the prize climbs one rung; lose, and it turns into bonus credits, with “GANE BONUS!” (bonus won!) on the message line.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Un premio de %1 no sube más: con él, &lt;b&gt;JUGAR&lt;/b&gt; pierde siempre, y el premio se convierte en los créditos de la última columna.</source>
        <translation>A prize of %1 can climb no higher: &lt;b&gt;JUGAR&lt;/b&gt; always loses it, turning it into the credits in the last column.</translation>
    </message>
    <message>
        <source>o</source>
        <translation>or</translation>
    </message>
    <message>
        <source>La máquina paga los premios de su banca, y una máquina nueva la tiene vacía. De cada %1, %2 ponen sus %3 en la banca; el resto se lo queda la máquina. Nunca sale un premio que la banca no pueda pagar, y cada premio cobrado sale de la banca. Así, en una máquina nueva, antes de que se cobre ningún premio:</source>
        <translation>The machine pays its prizes out of its bank, and a new machine&apos;s bank is empty. Of every %1, %2 put their %3 into the bank; the machine keeps the rest. It never draws a prize the bank cannot pay, and every prize collected is taken out of the bank. So on a new machine, before any prize has been collected:</translation>
    </message>
    <message>
        <source>Los &lt;b&gt;créditos de bono&lt;/b&gt; (BONUS) se ganan con las campanas de la línea de pago, al perder una doblada y al cambiar por bono un premio del juego superior (más abajo). Cada crédito es una jugada del juego superior.</source>
        <translation>&lt;b&gt;Bonus credits&lt;/b&gt; (BONUS) come from bells on the pay line, from lost gambles, and from trading an upper-game prize for bonus (see below). Each credit is one play of the upper game.</translation>
    </message>
    <message>
        <source>Con créditos de bono y el juego base parado, pulse &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt;: gasta un crédito, cuenta como una jugada de %1 y el tablero gira. Paga cada línea completa de tres símbolos iguales: las tres filas y las dos diagonales, %2 en total. Lo que paga cada línea está en la mitad de arriba de la tabla de premios:</source>
        <translation>With bonus credits, and the base game idle, press &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt;: it uses up one credit, counts as a play of %1, and the board spins. Every full line of three matching symbols pays: the three rows and the two diagonals, %2 in all. What each line pays is on the upper half of the pay panel:</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;COBRAR&lt;/b&gt; paga un paso en cada pulsación.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JUEGO SUPERIOR&lt;/b&gt; cambia un paso por %1 («GANE BONUS!»); a veces, en lugar de eso, añade un paso al premio («DOBLA»).&lt;/li&gt;&lt;li&gt;Con más de %2 ya no se cambian pasos: lo que queda se paga todo de una vez («NO SE PUEDE DOBLAR  [COBRA EL RESTO]»).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;COBRAR&lt;/b&gt; pays one step per press.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JUEGO SUPERIOR&lt;/b&gt; trades one step for %1 (“GANE BONUS!”); now and then it adds a step to the prize instead (“DOBLA”, doubles).&lt;/li&gt;&lt;li&gt;With more than %2, steps can no longer be traded: whatever is left is paid out all at once (“NO SE PUEDE DOBLAR  [COBRA EL RESTO]”).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Una línea de %1 (SPOT en la tabla de premios) pone en marcha el megapot, el bote de la máquina: el mensaje dice «MEGAPOT!!!», el bote puede crecer y una luz recorre las cinco lámparas a la izquierda del tablero %2 %3. Sobre cada lámpara, una cifra dice lo que vale. Pulse &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt; para parar la luz:</source>
        <translation>A line of %1 (SPOT on the pay panel) starts the megapot, the machine&apos;s jackpot: the message line shows “MEGAPOT!!!”, the megapot may grow, and a light runs along the five lamps to the left of the board %2 %3. The figure above each lamp is what it is worth. Press &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt; to stop the light:</translation>
    </message>
    <message>
        <source>El premio se cobra en pasos de %1, como todos los del juego superior. El bote del megapot se guarda de una partida a otra.</source>
        <translation>The prize is collected in steps of %1, like every upper-game prize. The megapot is kept from one session to the next.</translation>
    </message>
    <message>
        <source>Una línea de %1 (LUCK en la tabla de premios) trae una sorpresa: suena la música de la sorpresa y empieza uno de tres juegos, que se juegan con &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt;:</source>
        <translation>A line of %1 (LUCK on the pay panel) brings a surprise: the surprise tune plays and one of three games begins, each played with &lt;b&gt;JUEGO SUPERIOR&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;CAZA EL PREMIO&lt;/b&gt;: las casillas se encienden al azar; al pulsar, se descubre la casilla escondida, que paga su símbolo (%1 %2, %3 %4, %5 %6, %7 o %8 %9), o pone en marcha el megapot si esconde %10.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ENCIENDE LA LINEA&lt;/b&gt;: el tablero se llena de %8 y las líneas parpadean una tras otra. Cada pulsación intenta encender la línea que parpadea, con tres intentos por línea. La banca decide de antemano cuántas líneas da: mientras quede alguna por dar, el tercer intento siempre acierta, y el juego termina en la primera línea que se queda apagada. Cada línea encendida vale %11, hasta %12.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MULTIPLICA&lt;/b&gt;: la línea de mensajes muestra un factor (%13) por una cantidad que cambia sin parar (de %11 a %14). Al pulsar, se para y paga el producto.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;CAZA EL PREMIO&lt;/b&gt; (hunt the prize): the cells light up at random; a press uncovers the hidden cell, which pays for its symbol (%1 %2, %3 %4, %5 %6, %7 or %8 %9), or starts the megapot if it hides %10.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ENCIENDE LA LINEA&lt;/b&gt; (light the line): the board fills with %8 and the lines blink one after another. Each press tries to light the blinking line, with three tries to a line. The bank decides beforehand how many lines it will give: while any are still due, the third try always succeeds, and the game ends at the first line left unlit. Each lit line is worth %11, up to %12.&lt;/li&gt;&lt;li&gt;&lt;b&gt;MULTIPLICA&lt;/b&gt; (multiply): the message line shows a factor (%13) times an amount that keeps changing (%11 to %14). A press stops it and pays the product.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; y las &lt;b&gt;flechas&lt;/b&gt; pasan de un botón a otro.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Espacio&lt;/b&gt; o &lt;b&gt;Intro&lt;/b&gt; pulsan el botón que tiene el foco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;M&lt;/b&gt; quita y devuelve el sonido.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; abre esta guía, que puede quedarse abierta junto a la máquina; &lt;b&gt;Escape&lt;/b&gt; la cierra, como cierra &lt;i&gt;Contadores&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F10&lt;/b&gt; abre los menús; &lt;b&gt;Alt&lt;/b&gt; con la letra subrayada abre el suyo (Alt+O &lt;i&gt;Opciones&lt;/i&gt;, Alt+A &lt;i&gt;Ayuda&lt;/i&gt;).&lt;/li&gt;&lt;li&gt;&lt;b&gt;F11&lt;/b&gt; muestra la máquina sola, a pantalla completa; &lt;b&gt;F11&lt;/b&gt; o &lt;b&gt;Escape&lt;/b&gt; vuelven a la ventana, donde estaba.&lt;/li&gt;&lt;li&gt;En la ventana, &lt;b&gt;Escape&lt;/b&gt; termina la partida en el acto, sin despedida, y también &lt;b&gt;Intro&lt;/b&gt; cuando ningún botón tiene el foco; pero no antes de que acabe el giro del arranque. Cerrar la ventana se despide con «%1».&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; and the &lt;b&gt;arrow keys&lt;/b&gt; move from one button to the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;Enter&lt;/b&gt; presses the focused button.&lt;/li&gt;&lt;li&gt;&lt;b&gt;M&lt;/b&gt; turns the sound off and on.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; opens this guide, which can stay open beside the machine; &lt;b&gt;Escape&lt;/b&gt; closes it, as it closes &lt;i&gt;Counters&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;F10&lt;/b&gt; opens the menus; &lt;b&gt;Alt&lt;/b&gt; with an underlined letter opens that menu (Alt+O &lt;i&gt;Options&lt;/i&gt;, Alt+H &lt;i&gt;Help&lt;/i&gt;).&lt;/li&gt;&lt;li&gt;&lt;b&gt;F11&lt;/b&gt; shows the machine alone, full screen; &lt;b&gt;F11&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; brings it back to its window, where it was.&lt;/li&gt;&lt;li&gt;In the window, &lt;b&gt;Escape&lt;/b&gt; ends the game at once, with no farewell, and so does &lt;b&gt;Enter&lt;/b&gt; when no button is focused; but not before the spin at the start is over. Closing the window says goodbye with “%1”.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>La máquina se juega también con un lector de pantalla, como Orca en GNOME. Inicie el juego como de costumbre: Qt activa la accesibilidad en cuanto hay un lector de pantalla en marcha. Se juega con el teclado, como se explica arriba.</source>
        <translation>The machine can also be played with a screen reader, such as Orca on GNOME. Start the game the usual way: Qt turns its accessibility support on as soon as a screen reader is running. You play with the keyboard, as described above.</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Cada botón dice su nombre: JUGAR, COBRAR, JUEGO SUPERIOR y «Rodillo 1» a «Rodillo 3», con RETENCION o AVANCE cuando la máquina los ofrece.&lt;/li&gt;&lt;li&gt;Cada contador se lee como un texto con su nombre: «Gastos», «Cobros», «Premio», «Créditos de bono», «Megapot», «Lámpara 1 del megapot» a «Lámpara 5 del megapot» y «Mensajes de la máquina», que dice lo que pasa. Se leen sin dejar los botones, con la revisión plana del lector (en Orca, 7, 8 y 9 del teclado numérico; en un portátil, Bloq Mayús con U, I y O). Cuando un contador cambia, el lector recibe su texto nuevo.&lt;/li&gt;&lt;li&gt;«Línea de pago» dice los tres símbolos de la línea de pago, de izquierda a derecha, cuando los rodillos se paran; «Tablero superior», las nueve casillas del tablero, fila por fila, cuando el tablero se para.&lt;/li&gt;&lt;li&gt;Un aviso en la barra del menú (que los contadores no se pueden guardar, por ejemplo) se lee en cuanto aparece.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Each button says its name: JUGAR, COBRAR, JUEGO SUPERIOR, and “Reel 1” to “Reel 3”, with RETENCION or AVANCE when the machine offers them.&lt;/li&gt;&lt;li&gt;Each meter reads as a line of text under its own name: “Spent”, “Collected”, “Prize”, “Bonus credits”, “Megapot”, “Megapot lamp 1” to “Megapot lamp 5”, and “Machine messages”, which tells what is happening. You can read them without leaving the buttons, with the reader&apos;s flat review (in Orca, 7, 8 and 9 on the numeric keypad; on a laptop, Caps Lock with U, I and O). When a meter changes, its new text is sent to the reader.&lt;/li&gt;&lt;li&gt;“Pay line” reads the three symbols on the pay line, left to right, once the reels stop; “Upper board” reads the board&apos;s nine cells, row by row, once the board stops.&lt;/li&gt;&lt;li&gt;A notice in the menu bar (that the counters cannot be saved, for one) is read out as soon as it appears.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Cada campana %1 en la línea de pago da un crédito de bono, y el mensaje dice BONUS; ni siquiera tres campanas dan premio, solo sus %2.</source>
        <translation>Each bell %1 on the pay line earns one bonus credit, and the message line shows BONUS; even three bells win no prize, only their %2.</translation>
    </message>
    <message>
        <source>Estas probabilidades valen mientras la banca puede pagar el peldaño siguiente; si no puede, la doblada se pierde. Con más de %1 ya no se puede doblar: cada premio se cobra en el acto, y el mensaje dice «NO SE PUEDE DOBLAR  [COBRA EL RESTO]».</source>
        <translation>These chances hold only while the bank can pay the next rung; when it cannot, the gamble is lost. With more than %1, gambling stops: every prize is paid out at once, and the message line shows “NO SE PUEDE DOBLAR  [COBRA EL RESTO]” (no gambling: collect the rest).</translation>
    </message>
    <message>
        <source>Los árboles %1 y los sacos %2 pueden llenar varias líneas a la vez, y cada línea completa paga %3: hasta %4, %5.</source>
        <translation>Trees %1 and money bags %2 can fill several lines at once, and each full line pays %3: up to %4, %5.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Lámpara %1 del megapot, vale %2: paga %3</source>
        <translation>Megapot lamp %1, worth %2: pays %3</translation>
    </message>
    <message>
        <source>Lámpara %1 del megapot, vale 0: paga el megapot entero (%2)</source>
        <translation>Megapot lamp %1, worth 0: pays the whole megapot (%2)</translation>
    </message>
    <message>
        <source>Lámpara %1 del megapot, vale 0: el megapot aún no llega a %2; la luz pasa a la última lámpara</source>
        <translation>Megapot lamp %1, worth 0: the megapot has not reached %2 yet; the light moves on to the last lamp</translation>
    </message>
    <message>
        <source>Jugar: una jugada, o doblar el premio que se muestra</source>
        <translation>JUGAR (play): start a play, or gamble the prize showing</translation>
    </message>
    <message>
        <source>Cobrar el premio (un premio superior, de paso en paso)</source>
        <translation>COBRAR (collect): collect the prize showing; an upper-game prize one step at a time</translation>
    </message>
    <message>
        <source>Rodillo %1: retenerlo o avanzarlo cuando la máquina lo ofrece</source>
        <translation>Reel %1: hold it (RETENCION) or nudge it (AVANCE) when the machine offers to</translation>
    </message>
    <message>
        <source>Mensajes de la máquina</source>
        <translation>Message line: what the machine is telling you</translation>
    </message>
    <message>
        <source></source>
        <comment>A tooltip names the machine&apos;s word printed on its button or meter (JUGAR, COBRAR, JUEGO SUPERIOR, RETENCION, AVANCE, BONUS, COBROS, GASTOS), untranslated, with its meaning in brackets, as the guide does: the comment of the Guide context is the glossary of the machine&apos;s words.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Juego superior: jugar un crédito de bono, cambiar un paso por créditos de bono, o parar la luz del megapot o una sorpresa</source>
        <translation>JUEGO SUPERIOR (upper game): play a bonus credit, trade a step for bonus credits, or stop the megapot&apos;s light or a surprise</translation>
    </message>
    <message>
        <source>Premio: el premio que espera a ser cobrado</source>
        <translation>Prize: the amount waiting to be collected</translation>
    </message>
    <message>
        <source>Megapot: el bote de la máquina</source>
        <translation>Megapot: the machine&apos;s jackpot</translation>
    </message>
    <message>
        <source>Créditos de bono: cada uno, una jugada del juego superior</source>
        <translation>BONUS: your bonus credits, each one a play of the upper game</translation>
    </message>
    <message>
        <source>Cobros: el dinero cobrado en esta partida</source>
        <translation>COBROS (collected): the money collected this session</translation>
    </message>
    <message>
        <source>Gastos: el dinero jugado en esta partida</source>
        <translation>GASTOS (spent): the money staked this session</translation>
    </message>
</context>
</TS>
