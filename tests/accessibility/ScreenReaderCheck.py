# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and plays the running game over AT-SPI, as a screen reader does: every meter by
its name and text, one play pressed through JUGAR's accessible action, the bus answered
while the reels turn and the presses made meanwhile refused, the change of GASTOS announced
and read, the pay line's three symbols, and no showing object a reader would stop on left
without a name. With --notice, only the notice strip: an alert that
says what it tells. Prints what it read; exits 1 with the reason at the first thing that
is wrong."""

import sys
import time

import pyatspi
from gi.repository import GLib

STAKE = 0.20
SYMBOLS = {"Campana", "Naranja", "Ciruela", "Uvas", "Cerezas", "Sandía", "Bar verde", "Bar rojo", "Bar azul"}
# What a reader passes by: containers and separators. Everything else it stops on and speaks.
PASSED_BY = {
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_APPLICATION,
}
METERS = ["Gastos", "Cobros", "Premio", "Créditos de bono", "Megapot", "Mensajes de la máquina"] + [
    "Lámpara %d del megapot" % lamp for lamp in range(1, 6)
]


def fail(reason):
    print("FAIL: " + reason)
    sys.exit(1)


# How long a wait for what the game should do is given before the test gives up: generous,
# since a busy machine may take many times longer than a quiet one.
PATIENCE = 120


def pump(seconds, done=lambda: False):
    """Lets the bus deliver its events for up to `seconds`, or until done() holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if done():
            return True
        time.sleep(0.02)
    return done()


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_window():
    found = []

    def look():
        for app in pyatspi.Registry.getDesktop(0):
            for index in range(app.childCount if app is not None else 0):
                window = app.getChildAtIndex(index)
                if window is not None and window.name == "Mirvo Slot Machine":
                    found.append(window)
                    return True
        return False

    # Generous: a sanitized build on a busy machine starts slowly, and the window answers the
    # bus only once its start-up spin is over.
    if not pump(PATIENCE, look):
        fail("no window named 'Mirvo Slot Machine' on the accessibility bus within 60 s")
    return found[0]


def named(window, name, role=None):
    for accessible in walk(window):
        if accessible.name == name and (role is None or accessible.getRole() == role):
            return accessible
    fail("nothing named %r%s" % (name, "" if role is None else " with role %s" % role))


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def main():
    window = find_window()

    for name in METERS:
        meter = named(window, name, pyatspi.ROLE_LABEL)
        if meter.childCount != 0:
            fail("%s exposes %d cells" % (name, meter.childCount))
        print("%s: %r" % (name, text_of(meter)))

    play = named(window, "JUGAR", pyatspi.ROLE_PUSH_BUTTON)
    if not pump(PATIENCE, lambda: play.getState().contains(pyatspi.STATE_SENSITIVE)):
        fail("JUGAR did not become pressable within 30 s of the start")

    played = named(window, "Gastos")
    before = float(text_of(played))
    heard = []

    def listen(event):
        if event.source is not None and event.source.name == "Gastos":
            heard.append(event.any_data)

    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert")
    collect = named(window, "COBRAR", pyatspi.ROLE_PUSH_BUTTON)

    def press(button):
        """A disabled button offers no press: a reader cannot press it."""
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" in names:
            action.doAction(names.index("Press"))

    def sensitive(button):
        return button.getState().contains(pyatspi.STATE_SENSITIVE)

    press(play)
    if not pump(PATIENCE, lambda: not sensitive(play)):
        fail("JUGAR's press began no spin")
    # While the reels turn the window answers: each query comes back with JUGAR still
    # disabled, and two more presses of JUGAR and COBRAR are refused, never charged later.
    answers = []
    for _ in range(2):
        asked = time.monotonic()
        if sensitive(play):
            break
        answers.append((time.monotonic() - asked) * 1000)
        press(play)
        press(collect)
        time.sleep(0.15)
    if not answers:
        fail("the bus was not answered while the reels turned")
    print("answered during the spin in %s ms" % ", ".join("%.1f" % ms for ms in answers))

    def changed():
        return text_of(played) != "%.2f" % before and heard and sensitive(play)

    if not pump(PATIENCE, changed):
        fail("after JUGAR, Gastos still reads %r and announced %r" % (text_of(played), heard))
    pump(1.0)  # a press held back would come now
    after = float(text_of(played))
    print("Gastos after JUGAR: %r, announced %r" % (text_of(played), heard))
    if round(after - before, 2) != STAKE:
        fail("Gastos went from %.2f to %.2f, not up by one stake of %.2f" % (before, after, STAKE))

    pay_line = text_of(named(window, "Línea de pago", pyatspi.ROLE_LABEL))
    print("Línea de pago: %r" % pay_line)
    symbols = pay_line.split(", ")
    if len(symbols) != 3 or not set(symbols) <= SYMBOLS:
        fail("the pay line reads %r, not three symbols by name" % pay_line)
    print("Tablero superior: %r" % text_of(named(window, "Tablero superior", pyatspi.ROLE_LABEL)))

    unnamed = [
        "%s under %r" % (accessible.getRoleName(), accessible.parent.name if accessible.parent else None)
        for accessible in walk(window)
        if showing(accessible) and accessible.getRole() not in PASSED_BY and not accessible.name.strip()
    ]
    if unnamed:
        fail("showing without a name: " + ", ".join(unnamed))


def notice():
    window = find_window()
    alerts = [a for a in walk(window) if a.getRole() == pyatspi.ROLE_ALERT and showing(a)]
    if not alerts or not alerts[0].name.startswith("No se pueden guardar los contadores"):
        fail("no showing alert tells that the counters cannot be kept: %r" % [a.name for a in alerts])
    print("alert: %r" % alerts[0].name)


if sys.argv[1:] == ["--notice"]:
    notice()
else:
    main()
print("The game reads as it should.")
