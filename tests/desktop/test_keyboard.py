"""The main window by keyboard and screen reader alone: F6 into the button bar
and back, the arrows along it, Enter on a button; every calculator page named
by its title, told on a change, with controls of names of their own."""

import collections
import unittest

import pyatspi
from gi.repository import GLib

from desktop import MAIN_CAPTION, DesktopCase, find_in, name_of, press, showing, wait_for


def role_of(accessible):
    try:
        return accessible.getRole()
    except RuntimeError:
        return None


def walk(root):
    """Every showing accessible below root, depth first."""
    for child in list(root):
        if child is None or not showing(child):
            continue
        yield child
        yield from walk(child)


def focused(root):
    for accessible in walk(root):
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            return accessible
    return None


def focused_name(root):
    found = focused(root)
    return name_of(found) if found is not None else None


def showing_page(window):
    """The calculator page that shows: the panel beside the title strip."""
    for accessible in walk(window):
        if role_of(accessible) == pyatspi.ROLE_PANEL and name_of(accessible):
            return accessible
    return None


def reachable_names(window):
    """The names of the controls a person can reach, each control once (the
    text part of an editable combo box is the box itself)."""
    names = collections.Counter()
    for accessible in walk(window):
        parent = accessible.parent
        if parent is not None and role_of(parent) == pyatspi.ROLE_COMBO_BOX:
            continue
        if accessible.getState().contains(pyatspi.STATE_FOCUSABLE):
            names[name_of(accessible)] += 1
    return names


class Heard:
    """Accessibility events of the program, as a screen reader hears them."""

    def __init__(self, *kinds):
        self.events = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self._hear, kind)

    def _hear(self, event):
        try:
            self.events.append((event.type, role_of(event.source), name_of(event.source),
                                event.detail1))
        except RuntimeError:
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.events

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self._hear, kind)


class ButtonBarByKeyboard(DesktopCase):
    def setUp(self):
        super().setUp()
        self.program = self.start()
        self.main = self.program.window(MAIN_CAPTION)
        self.program.activate(MAIN_CAPTION)

    def go_to(self, button, title):
        self.program.click(self.program.find(self.main, button, pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: name_of(showing_page(self.main)) == title, "the page %r" % title)

    def bar_to(self, name):
        for _ in range(12):
            if focused_name(self.main) == name:
                return
            press("Right")
            wait_for(lambda: focused_name(self.main), "a focused bar button")
        self.assertEqual(focused_name(self.main), name)

    def choose_in_dropped_menu(self, item):
        """Down through the menu the last key dropped until the item has the
        focus, as a screen reader tells, then Return."""
        heard = Heard("object:state-changed:focused")
        try:
            for _ in range(8):
                heard.pump()
                heard.events.clear()
                press("Down")
                try:
                    event = wait_for(lambda: [e for e in heard.pump() if e[3]
                                              and e[1] == pyatspi.ROLE_MENU_ITEM], "a menu item",
                                     timeout=3)[-1]
                except AssertionError:
                    continue  # the menu is not down yet
                if event[2] == item:
                    press("Return")
                    return
            self.fail("%r never had the focus" % item)
        finally:
            heard.close()

    def text(self, name):
        field = self.program.find(self.main, name, pyatspi.ROLE_TEXT)
        return field.queryText().getText(0, -1)

    def test_f6_the_arrows_enter_on_reset_and_escape(self):
        self.go_to("Mortgage Qualifier", "Mortgage Qualifier")
        field = wait_for(lambda: focused_name(self.main), "the page's first field")

        press("F6")
        wait_for(lambda: focused_name(self.main) == "Open ...", "the bar's first button focused")
        press("Left")
        wait_for(lambda: focused_name(self.main) == "Exit Plenivar ...", "round to the last")
        self.bar_to("Reset values")
        press("Return")
        self.choose_in_dropped_menu("Use Sample Values for THIS Calculator")
        wait_for(lambda: self.text("Interest Rate, row 1") == "7.5000%", "the sample values")
        self.assertEqual(self.text("Term (Years), row 2"), "20")

        press("F6")
        self.bar_to("Reset values")
        press("space")
        self.choose_in_dropped_menu("Reset THIS Calculator to Zero Values")
        wait_for(lambda: self.text("Term (Years), row 2") == "0", "the zero values")

        wait_for(lambda: focused_name(self.main) == field, "the reset back on the page")
        press("F6")
        self.bar_to("Display Help ...")
        press("Escape")
        wait_for(lambda: focused_name(self.main) == field, "Escape back to the field")
        press("F6")
        wait_for(lambda: focused_name(self.main) == "Open ...", "F6 into the bar again")
        press("F6")
        wait_for(lambda: focused_name(self.main) == field, "F6 back to the field")
        self.assertEqual(self.close_main_window(self.program), 0)


# Each calculator's entry in the Calculators menu, by its accelerator.
CALCULATOR_KEYS = "qmsaervbph"


class EveryPageByScreenReader(DesktopCase):
    def test_each_page_is_named_told_and_names_its_controls_apart(self):
        program = self.start()
        main = program.window(MAIN_CAPTION)
        program.activate(MAIN_CAPTION)
        heard = Heard("object:property-change:accessible-name")
        self.addCleanup(heard.close)
        opened = Heard("object:state-changed:focused", "object:state-changed:selected")
        self.addCleanup(opened.close)
        seen = []
        for key in CALCULATOR_KEYS:
            before = name_of(showing_page(main))
            heard.pump()
            heard.events.clear()
            page = None
            for _ in range(3):
                opened.pump()
                opened.events.clear()
                press("alt+c")
                # The menu is down once a reader hears of its first item.
                try:
                    wait_for(lambda: [e for e in opened.pump() if e[1] == pyatspi.ROLE_MENU_ITEM],
                             "the Calculators menu", timeout=5)
                except AssertionError:
                    pass
                press(key)
                try:
                    page = wait_for(lambda: (name_of(showing_page(main)) or before) != before
                                    and showing_page(main), "the page after alt+c %s" % key,
                                    timeout=10)
                    break
                except AssertionError:
                    press("Escape", "Escape")
            self.assertIsNotNone(page, "alt+c %s shows a calculator" % key)
            title = name_of(page)
            seen.append(title)
            strip = find_in(main, title, pyatspi.ROLE_LABEL)
            self.assertIsNotNone(strip, "the title strip reads %r" % title)
            wait_for(lambda: [e for e in heard.pump() if e[1:3] == (pyatspi.ROLE_PANEL, title)],
                     "the page's new name %r told" % title)
            shared = {name: n for name, n in reachable_names(main).items() if n > 1}
            self.assertEqual(shared, {}, "names shared on %r" % title)
        self.assertEqual(len(set(seen)), len(CALCULATOR_KEYS), seen)
        self.assertEqual(self.close_main_window(program), 0)


if __name__ == "__main__":
    unittest.main()
