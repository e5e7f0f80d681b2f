"""Runs the built programs as a player or a script would. Usage: xvfb-run programs_test.py BUILD_FOLDER [TEST…]"""

import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
PATIENCE = 120
# The window is made twice as wide as the picture, which puts a bar of this width on either side.
WIDTH, HEIGHT, BAR = 270, 480, 135


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE, check=False, **options)


def xdotool(*words):
    return run("xdotool", *map(str, words)).stdout.strip()


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def write(self, name, text):
        (self.folder / name).write_text(text)
        return self.folder / name


class Window(ProgramTest):
    def start(self, program=BUILD / "wobblekin"):
        services = self.write("services.json", '{"consent": "accept", "systemLanguage": "en"}')
        game = subprocess.Popen([program, "--data-dir", self.data, "--services", services, "--size", f"{WIDTH}x{HEIGHT}"],
                                cwd="/", env=os.environ | {"SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11"})
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        return game

    def wait_for(self, event, meanwhile=lambda: None):
        log = self.data / "events.jsonl"
        deadline = time.monotonic() + PATIENCE
        while not (log.exists() and f'{event}"' in log.read_text()):
            self.assertLess(time.monotonic(), deadline, f"{event} was never logged")
            meanwhile()
            time.sleep(0.2)

    def test_a_click_in_a_resized_window_reaches_its_button(self):
        steps = pathlib.Path(__file__).with_name("settings_button.play")
        rehearsal = run(BUILD / "playtest", "--data-dir", self.data, steps)
        self.assertEqual(rehearsal.returncode, 0, rehearsal.stderr)
        controls = json.loads(rehearsal.stdout)["controls"]
        left, top, width, height = next(c["rectangle"] for c in controls if c["name"].endswith(".settingButton"))
        x, y = BAR + (left + width / 2) * WIDTH / 1080, (top + height / 2) * HEIGHT / 1920

        game = self.start()
        self.wait_for("AGAIN_OPEN")
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Wobblekin")
        xdotool("windowsize", "--sync", window, WIDTH + 2 * BAR, HEIGHT, "windowfocus", window)
        self.wait_for("SETTING_CLICK", lambda: xdotool("mousemove", "--window", window, int(x), int(y), "click", 1))
        game.send_signal(signal.SIGINT)
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_an_installed_game_locks_its_data_and_saves_when_told_to_end(self):
        self.assertEqual(run("cmake", "--install", BUILD, "--prefix", self.folder / "prefix").returncode, 0)
        program = (self.folder / "prefix").rename(self.folder / "moved") / "bin/wobblekin"
        game = self.start(program)
        self.wait_for("FIRST_OPEN")
        self.assertIn("in use", run(program, "--data-dir", self.data).stderr)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        saved = run(BUILD / "playtest", "--data-dir", self.data, input="expect pref pushFBOpenFirst 1")
        self.assertEqual(saved.returncode, 0, saved.stderr)

    def test_what_keeps_it_from_starting_is_said_in_one_line(self):
        headless = {key: value for key, value in os.environ.items() if not key.endswith(("DISPLAY", "VIDEODRIVER"))}
        for options, reason in [([], "no display"),
                                (["--colour"], "--colour"),
                                (["--size", "0x0"], "0x0"),
                                (["--services", self.folder / "absent.json"], "absent.json"),
                                (["--services", self.write("cut.json", '{"ads"')], "cut.json"),
                                (["--services", self.write("typo.json", '{"adds": {}}')], "adds")]:
            with self.subTest(reason):
                result = run(BUILD / "wobblekin", "--data-dir", self.data, *options, env=headless)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Awobblekin: .*{reason}.*\n\Z")


class Playtest(ProgramTest):
    """Every other script trusts that a check which does not hold fails."""

    def test_a_line_that_does_not_hold_fails_with_its_number(self):
        for line in ["expect pref a 4", "expect pref a > 3", 'expect pref a "3"', "expect pref b 0", "expect no pref a",
                     "expect shown Nothing", "expect hidden LoadingPanel", 'expect text "Load"', "expect event NOTHING",
                     "until Nothing 1", "tap Nothing", "wait soon", "wait 1 2", "dance"]:
            with self.subTest(line):
                result = run(BUILD / "playtest", input=f"set a 3\nlaunch\n{line}\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"line 3: {line}", result.stderr)

    def test_quit_saves_and_kill_does_not(self):
        self.write("restart.play", "quit\nlaunch\n")
        script = self.write("main.play", """# options: --data-dir data --now 2030-01-02T03:04:05Z
            launch
            set kept "a \\"b\\" # c"  # a comment
            repeat 2
                include restart.play
            end
            set lost 0.5
            expect pref lost 0.5
            kill
            expect pref kept "a \\"b\\" # c"
            expect no pref lost
            launch
            wait 1
            """)
        result = run(BUILD / "playtest", script)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("2030-01-02T03:04:0", (self.data / "events.jsonl").read_text())


if __name__ == "__main__":
    unittest.main()
