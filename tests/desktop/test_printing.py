"""Printing as a person on a desktop without printers does it: Print Setup
offers a PDF file, a report prints to it, and the preview fills the screen."""

import os
import shutil
import subprocess
import unittest

import pyatspi

from desktop import PREVIEW_CAPTION, DesktopCase, press, type_text, wait_for

PRINT_TO_FILE = "Print to File (PDF)"


def system_printers():
    if not shutil.which("lpstat"):
        return []
    result = subprocess.run(("lpstat", "-e"), capture_output=True, text=True)
    return result.stdout.split() if result.returncode == 0 else []


class Printing(DesktopCase):
    def printer_list(self, program, setup):
        """The names the printer list of Print Setup offers."""
        combo = program.find(program.find(setup, "Printer", pyatspi.ROLE_PANEL), None,
                             pyatspi.ROLE_COMBO_BOX)
        return [item.name for item in pyatspi.findAllDescendants(
            combo, lambda a: a.getRole() == pyatspi.ROLE_LIST_ITEM)]

    def test_print_setup_offers_a_pdf_file_and_a_report_prints_to_it(self):
        program = self.start()
        program.choose("alt+f", "Print Setup...")
        setup = program.window("Print Setup")
        printers = self.printer_list(program, setup)
        self.assertIn(PRINT_TO_FILE, printers)
        for name in system_printers():
            self.assertIn(name, printers)
        if system_printers():
            self.skipTest("a system printer is chosen first: the rest needs no printer")

        # With no printer the file is chosen: the person names it.
        pdf = os.path.join(program.home, "amortization.pdf")
        program.click(program.find(setup, "Output file:", pyatspi.ROLE_TEXT))
        press("ctrl+a")
        type_text(pdf)
        program.click(program.find(setup, "OK", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: "Print Setup" not in program.windows(), "Print Setup to close")

        # The first preview of the run fills the screen.
        preview = program.open_preview()
        self.assert_maximised(program, PREVIEW_CAPTION)
        program.click(program.find(preview, "Print", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: PREVIEW_CAPTION not in program.windows(), "the preview to close")
        text = subprocess.run(("pdftotext", "-layout", pdf, "-"), check=True,
                              capture_output=True, text=True).stdout
        self.assertIn("Amortization", text)
        self.assertIn("NO WARRANTY", text)
        self.assertEqual(self.close_main_window(program), 0)

    def test_with_nothing_set_up_print_says_how_and_the_preview_stays(self):
        if system_printers():
            self.skipTest("a printer is installed: the report would go to it")
        program = self.start()
        preview = program.open_preview()
        self.assert_maximised(program, PREVIEW_CAPTION)
        program.click(program.find(preview, "Print", pyatspi.ROLE_PUSH_BUTTON))
        box = program.window("Information")
        texts = [a.name for a in pyatspi.findAllDescendants(
            box, lambda a: a.getRole() == pyatspi.ROLE_LABEL)]
        self.assertTrue(any(t.startswith("No printer is set up") for t in texts), texts)
        program.click(program.find(box, "OK", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: "Information" not in program.windows(), "the box to close")
        self.assertIn(PREVIEW_CAPTION, program.windows())
        program.click(program.find(preview, "Close", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: PREVIEW_CAPTION not in program.windows(), "the preview to close")
        self.assertEqual(self.close_main_window(program), 0)


if __name__ == "__main__":
    unittest.main()
