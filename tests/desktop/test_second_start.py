"""A second start while the program runs hands over to the first and ends."""

import unittest

from desktop import (MAIN_CAPTION, DesktopCase, active_x_window, net_wm_state, wait_for,
                     xdotool)


class SecondStart(DesktopCase):
    def test_a_second_start_brings_the_first_forward_and_exits(self):
        program = self.start()
        program.window(MAIN_CAPTION)
        main = program.x_window(MAIN_CAPTION)
        xdotool("windowminimize", "--sync", str(main))
        wait_for(lambda: "HIDDEN" in net_wm_state(main), "the main window to be minimised")

        second = program.start()
        self.assertEqual(program.wait_exit(second), 0)
        wait_for(lambda: "HIDDEN" not in net_wm_state(main) and active_x_window() == main,
                 "the first main window restored and active")
        self.assertEqual(program.windows().count(MAIN_CAPTION), 1)
        self.assertEqual(self.close_main_window(program), 0)


if __name__ == "__main__":
    unittest.main()
