"""Runs the audio baker on small sources."""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake_audio.py"
HEADER = "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


class BakeAudioTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_tool(self, *arguments):
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")}
        command = [sys.executable, TOOL, *arguments]
        return subprocess.run(command, cwd=self.folder, env=environment, capture_output=True, text=True, check=False)

    def bake(self, name, text):
        source = self.folder / name
        source.parent.mkdir(exist_ok=True)
        source.write_text(text)
        return self.run_tool(source, "clip.ogg")

    def test_loops_have_their_written_length_also_after_an_edit(self):
        for name, text, seconds in [
            ("music/tune.abc", HEADER + "CEGc | C z3 |\n", 4),
            ("sfx/hum.sfx", "loop 0.5\nsine A4 0.8\n", 0.5),
            ("sfx/hum.sfx", "loop 0.25\nsine A4 0.8\n", 0.25),
        ]:
            with self.subTest(text):
                self.assertEqual(self.bake(name, text).stderr, "")
                self.run_tool("--index", "index.json", "clip.ogg")
                self.assertEqual(json.loads((self.folder / "index.json").read_text()), {"clip": {"seconds": seconds}})

    def test_a_broken_source_fails_by_name(self):
        for name, text in [
            ("music/short_bar.abc", HEADER + "CEGc | CEG | CEGc | CEGc |\n"),
            ("music/uneven.abc", HEADER + "V:1\nC4 | C4 |\nV:2\nE4 |\n"),
            ("music/silent.abc", HEADER + "z4 |\n"),
            ("music/prose.abc", "no tune here\n"),
            ("sfx/typo.sfx", "sine 440 0.1 gian=2\n"),
            ("sfx/empty.sfx", "# nothing\n"),
        ]:
            with self.subTest(name):
                result = self.bake(name, text)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{name}: error:", result.stderr)
                self.assertFalse((self.folder / "clip.ogg").exists())


if __name__ == "__main__":
    unittest.main()
