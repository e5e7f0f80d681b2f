"""Runs a copy of the picture baker on a small art folder."""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

PROJECT = pathlib.Path(__file__).resolve().parents[2]
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -100 100 100"><rect y="-100" width="{0}" height="{0}"/></svg>'


class BakePicturesTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(PROJECT / "tools" / "bake", self.folder / "tools" / "bake")
        self.write("art/style.css", "")
        self.write("data/flags.json", '{"codes": []}')

    def write(self, name, text):
        path = self.folder / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def bake(self):
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")}
        command = [sys.executable, "tools/bake/bake_pictures.py", "--flags", ".", "baked"]
        return subprocess.run(command, cwd=self.folder, env=environment, capture_output=True, text=True, check=False)

    def index(self):
        self.assertEqual(self.bake().stderr, "")
        return json.loads((self.folder / "baked" / "index.json").read_text())

    def test_the_index_follows_edits_and_removals(self):
        self.write("art/ui/square.svg", SQUARE.format(100))
        self.assertTrue(self.index()["ui/square"]["opaque"])
        source = self.write("art/ui/square.svg", SQUARE.format(40))
        self.assertEqual(self.index()["ui/square"],
                         {"bounds": [0, 0, 100, 100], "ink": [0, 58, 42, 100], "scales": [1, 0.5, 0.25, 0.125]})
        source.unlink()
        self.assertEqual(self.index(), {})

    def test_a_broken_source_fails_every_build_and_is_named(self):
        for text in ["<svg", "<svg/>", SQUARE.replace("100 100", "100"), SQUARE.replace("<svg", '<svg data-slice="1"')]:
            self.write("art/broken.svg", text)
            for result in self.bake(), self.bake():
                self.assertEqual(result.returncode, 1, text)
                self.assertIn("broken.svg: error", result.stderr)


if __name__ == "__main__":
    unittest.main()
