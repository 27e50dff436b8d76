"""Start-ups with a PLVR.INI that cannot be read as it is: each shows an error
box and still opens the main window."""

import os
import unittest

from desktop import DesktopCase


def ini_with_bad_loan(program):
    with open(program.ini, "w", newline="") as f:
        f.write("[GeneralValues]\r\nLoan=abc\r\n")


class StartUpWithABadIniFile(DesktopCase):
    def test_a_loan_that_is_not_a_number(self):
        self.start_through_error_box(ini_with_bad_loan)

    def test_the_ini_file_is_a_folder(self):
        self.start_through_error_box(lambda program: os.mkdir(program.ini))

    def test_the_ini_file_is_a_fifo(self):
        self.start_through_error_box(lambda program: os.mkfifo(program.ini))

    def test_the_ini_file_is_unreadable(self):
        if os.geteuid() == 0:
            self.skipTest("run as root, which reads a file whatever its permissions")

        def unreadable(program):
            ini_with_bad_loan(program)
            os.chmod(program.ini, 0)
        self.start_through_error_box(unreadable)


if __name__ == "__main__":
    unittest.main()
