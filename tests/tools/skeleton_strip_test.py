"""Runs the skeleton strip on the monster skeleton with extra pictures attached."""
import pathlib
import subprocess
import tempfile
import unittest

PROJECT = pathlib.Path(__file__).resolve().parents[2]


class SkeletonStripTest(unittest.TestCase):
    def strip(self, attach):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        command = [PROJECT / "tools" / "skeleton-strip", folder / "strip.png", "monster",
                   "--animations", "--skins", "default", "--attach", attach]
        run = subprocess.run(command, capture_output=True, text=True, check=False)
        return run, (folder / "strip.png").is_file()

    def test_an_attached_picture_is_drawn(self):
        run, drawn = self.strip("head=head/horns")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        self.assertTrue(drawn)

    def test_what_cannot_be_attached_is_named_and_nothing_is_drawn(self):
        for attach, named in (("head=head/horned", "no picture head/horned"), ("hat=head/horns", "no bone hat")):
            with self.subTest(attach):
                run, drawn = self.strip(attach)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(named, run.stderr)
                self.assertFalse(drawn)


if __name__ == "__main__":
    unittest.main()
