"""Start-ups where the desktop entry that registers the document type cannot
be written: each shows an error box and still opens the main window."""

import os
import unittest

from desktop import DesktopCase


def desktop_entry(program):
    folder = os.path.join(program.data_home, "applications")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, "plenivar.desktop")


class StartUpWithAnUnwritableDesktopEntry(DesktopCase):
    def test_the_desktop_entry_is_a_fifo(self):
        self.start_through_error_box(lambda program: os.mkfifo(desktop_entry(program)))

    def test_the_desktop_entry_is_a_folder(self):
        self.start_through_error_box(lambda program: os.mkdir(desktop_entry(program)))


if __name__ == "__main__":
    unittest.main()
