"""Modal windows that the window manager minimises (it draws minimise boxes on
them although the program asks for none) come back, restored, raised and
active, when the user clicks the main window they block or the window manager
activates it."""

import http.server
import subprocess
import threading
import time
import unittest

import pyatspi

from desktop import (MAIN_CAPTION, PREVIEW_CAPTION, DesktopCase, active_x_window, click_at,
                     geometry, net_wm_state, wait_for, xdotool)

ABOUT_CAPTION = " About Plenivar, 1.0.06"
WIZARD_CAPTION = "Quellstone Software's Update Wizard"


class UpdatePage(http.server.BaseHTTPRequestHandler):
    """The update page on 127.0.0.1: the version running, so no update is offered."""

    def do_GET(self):
        body = b'<META HTTP-EQUIV="version" CONTENT="1.0.06">\r\n'
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def held_active(window):
    """The window is active and still is a moment later: as it comes back, the
    window manager and Qt pass the focus between it and the main window for some
    milliseconds, and a click in that moment is lost."""
    if active_x_window() != window:
        return False
    time.sleep(0.2)
    return active_x_window() == window


class MinimisedModalWindow(DesktopCase):
    def minimise(self, program, caption):
        window = program.x_window(caption)
        wait_for(lambda: active_x_window() == window, "%r to be active" % caption)
        xdotool("windowminimize", str(window))
        wait_for(lambda: "HIDDEN" in net_wm_state(window), "%r to be minimised" % caption)
        return window

    def minimise_then_click_main_window(self, program, caption):
        window = self.minimise(program, caption)
        # Low on the main window, clear of the buttons of the menu page.
        x, y, width, height = geometry(program.x_window(MAIN_CAPTION))
        click_at(x + width // 2, y + height - 40)
        wait_for(lambda: "HIDDEN" not in net_wm_state(window) and active_x_window() == window,
                 "%r restored and active" % caption)

    def test_a_minimised_help_window_comes_back_on_a_click_on_the_main_window(self):
        for item, caption in (("About...", ABOUT_CAPTION), ("Disclaimer...", "Disclaimer")):
            with self.subTest(caption):
                program = self.start()
                program.choose("alt+h", item)
                window = program.window(caption)
                self.minimise_then_click_main_window(program, caption)
                # It works as before: OK closes it and the main window takes input again.
                program.click(program.find(window, "OK", pyatspi.ROLE_PUSH_BUTTON))
                wait_for(lambda: caption not in program.windows(), "%r to close" % caption)
                self.assertEqual(self.close_main_window(program), 0)

    def test_a_minimised_update_wizard_comes_back_on_a_click_on_the_main_window(self):
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), UpdatePage)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        program = self.start(ini="[Update]\nHomeURL=http://127.0.0.1:%d/plvr.htm\n"
                             % server.server_address[1])
        program.choose("alt+i", "Check for New Version ...")
        wizard = program.window(WIZARD_CAPTION)
        # The check has had its reply.
        program.find(wizard, "No Updated Version Available")
        self.minimise_then_click_main_window(program, WIZARD_CAPTION)
        program.click(program.find(wizard, "Close Update Wizard", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: WIZARD_CAPTION not in program.windows(), "the wizard to close")
        self.assertEqual(self.close_main_window(program), 0)

    def test_a_minimised_about_comes_back_when_the_main_window_is_activated(self):
        program = self.start()
        main = program.x_window(MAIN_CAPTION)
        program.choose("alt+h", "About...")
        about = program.window(ABOUT_CAPTION)
        window = self.minimise(program, ABOUT_CAPTION)
        # The user turns to another program, then back to this one as Alt-Tab or a
        # taskbar does: the window manager activates the main window.
        # In a corner, clear of the About window.
        other = subprocess.Popen(("xmessage", "-geometry", "+0+0", "Another program"))
        self.addCleanup(other.wait)
        self.addCleanup(other.kill)
        wait_for(lambda: active_x_window() not in (None, main, window), "the other program active")
        xdotool("windowactivate", str(main))  # not --sync: the About window takes it
        wait_for(lambda: "HIDDEN" not in net_wm_state(window) and held_active(window),
                 "the About window restored and active")
        program.click(program.find(about, "OK", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: ABOUT_CAPTION not in program.windows(), "the About window to close")
        self.assertEqual(self.close_main_window(program), 0)

    def test_a_minimised_preview_comes_back_maximised(self):
        program = self.start()
        preview = program.open_preview()
        self.assert_maximised(program, PREVIEW_CAPTION)
        self.minimise_then_click_main_window(program, PREVIEW_CAPTION)
        self.assert_maximised(program, PREVIEW_CAPTION)
        program.click(program.find(preview, "Close", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: PREVIEW_CAPTION not in program.windows(), "the preview to close")
        self.assertEqual(self.close_main_window(program), 0)


if __name__ == "__main__":
    unittest.main()
