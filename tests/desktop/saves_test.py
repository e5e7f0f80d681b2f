"""Damages the saves of a played game in every way. Usage: saves_test.py BUILD_FOLDER [TEST…]

WOBBLEKIN_ROUNDS asks for more seeds of the extreme numbers, and WOBBLEKIN_KILLS for more kills.
Program runs the real game with no display; its full disk is a small tmpfs, where one can be mounted.
"""

import base64
import contextlib
import json
import os
import pathlib
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
HERE = pathlib.Path(__file__).resolve().parent
PREFERENCES = "preferences.json"
MONSTERS, FOOD = "MonstersData.data", "FoodTalkingData.data"
STORES = [PREFERENCES, MONSTERS, FOOD, "PlayerInforRankingData.data", "PlayerInforLeaderboardData.data"]
START = 'services {"consent": "accept", "ads": {"rewarded": "watched"}}\nlaunch\nwait 1\nuntil hidden LoadingPanel\n'
TOUR = "include use_every_save.play\n"
EXTREMES = {int: [2**31 - 1, -2**31, -1, 1000], float: [3e38, -3e38, 1e-38, 0.0],
            str: ["", "-1", "9" * 18, "9" * 400, "-9223372036854775808", ",,{0}"]}


def encode(name, value):
    text = json.dumps(value).encode()
    return text if name == PREFERENCES else base64.b64encode(text)


def decode(name, stored):
    return json.loads(stored if name == PREFERENCES else base64.b64decode(stored, validate=True))


def with_leaves(value, change):
    if isinstance(value, dict):
        return {key: with_leaves(member, change) for key, member in value.items()}
    return [with_leaves(item, change) for item in value] if isinstance(value, list) else change(value)


def way_through(name):
    """A script that makes the game read this store. Without its preferences a player has no mode to visit."""
    return START if name == PREFERENCES else START + TOUR


def playtest(data, script, *options, **more):
    return subprocess.run([BUILD / "playtest", "--data-dir", data, *map(str, options)], input=script, cwd=HERE,
                          capture_output=True, text=True, errors="replace", timeout=500, check=False, **more)


class SavesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.played, cls.data = cls.folder / "played", cls.folder / "data"
        result = playtest(cls.played, "include ../play/journey.play\n" + TOUR + "quit\n")
        assert result.returncode == 0, result.stderr
        cls.good = {name: (cls.played / name).read_bytes() for name in STORES}

    def restore(self):
        shutil.rmtree(self.data, ignore_errors=True)
        shutil.copytree(self.played, self.data)

    def play(self, script, *options, **more):
        result = playtest(self.data, script, *options, **more)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def stored(self, name):
        return decode(name, (self.data / name).read_bytes())


class Damage(SavesTest):
    def damages(self, name):
        good = self.good[name]
        foreign = {} if name == PREFERENCES else {"another object": encode(name, {"other": 1}),
                                                   "encoded noise": base64.b64encode(random.Random(2).randbytes(300))}
        return foreign | {
            "truncated": good[:len(good) // 2], "empty": b"", "random": random.Random(1).randbytes(4000),
            "an array": encode(name, [1, 2]), "null": encode(name, None),
            "wrong leaves": encode(name, with_leaves(decode(name, good), lambda leaf: [leaf])),
            "beyond 64 bits": encode(name, with_leaves(decode(name, good), lambda leaf: 10**60))}

    def test_a_damaged_file_is_kept_aside_and_harms_no_other(self):
        for name in STORES:
            for kind, damaged in self.damages(name).items():
                with self.subTest(name=name, kind=kind):
                    self.restore()
                    (self.data / name).write_bytes(damaged)
                    self.play(way_through(name) + "quit\n")
                    self.assertIn(damaged, [path.read_bytes() for path in self.data.glob(f"{name}*")])
                    self.assert_others_intact(name)

    def test_a_second_damage_keeps_the_first_aside_too(self):
        for name in STORES:
            with self.subTest(name=name):
                self.restore()
                damages = [b"{", random.Random(3).randbytes(100)]
                for damaged in damages:
                    (self.data / name).write_bytes(damaged)
                    self.play(way_through(name) + "quit\n")
                kept = [path.read_bytes() for path in self.data.glob(f"{name}.damaged*")]
                self.assertEqual(sorted(kept), sorted(damages))

    def assert_others_intact(self, lost):
        for name in set(STORES) - {lost}:
            self.assertFalse(list(self.data.glob(f"{name}.damaged*")), name)
            before, after = decode(name, self.good[name]), self.stored(name)
            if name == PREFERENCES:
                self.assertLessEqual(before.keys(), after.keys())
                self.assertEqual(before["coinTotal"], after["coinTotal"])
            elif (lost, name) == (MONSTERS, FOOD):
                # A dish that is a made monster goes with its file.
                bought = [dish for dish in before["foodTalkingOwers"] if dish["foodTalkingInfor"]["id"] != -1]
                self.assertEqual(bought, after["foodTalkingOwers"])
            else:
                self.assertEqual(*(with_leaves(value, type) for value in (before, after)), name)

    def test_extreme_numbers_leave_the_game_playable(self):
        for seed in range(int(os.environ.get("WOBBLEKIN_ROUNDS", 1))):
            for name in STORES:
                with self.subTest(name=name, seed=seed):
                    dice = random.Random(seed)
                    self.restore()
                    (self.data / name).write_bytes(encode(name, with_leaves(
                        decode(name, self.good[name]),
                        lambda leaf: dice.choice(EXTREMES.get(type(leaf), [leaf])) if dice.random() < 0.3 else leaf)))
                    self.play(way_through(name) + "monkey 240\n", "--seed", seed)


class Interruption(SavesTest):
    def test_a_full_disk_keeps_every_file_as_it_was(self):
        def allow_no_more_room():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))

        self.restore()
        self.assertIn("cannot write", self.play(START + "monkey 120\nquit\n", preexec_fn=allow_no_more_room).stderr)
        self.assertEqual({name: (self.data / name).read_bytes() for name in STORES}, self.good)

    def test_a_kill_in_the_middle_of_a_save_tears_no_file(self):
        self.restore()
        script = self.folder / "saving.play"
        script.write_text(START + "repeat 1000\nmonkey 5\naway 90000\nend\n")
        for seed in range(int(os.environ.get("WOBBLEKIN_KILLS", 20))):
            self.kill_at_save(random.Random(seed).randrange(1, 12), script, "--seed", str(seed))
            for name in STORES:
                self.assertIsInstance(self.stored(name), dict)
            self.assertFalse(list(self.data.glob("*.damaged*")))

    def kill_at_save(self, count, *options):
        """Starts the game, and kills it when a half-written file has been seen so many times."""
        unfinished = [self.data / f"{name}.tmp" for name in STORES]
        for path in unfinished:
            path.unlink(missing_ok=True)
        with subprocess.Popen([BUILD / "playtest", "--data-dir", self.data, *options], stdout=subprocess.DEVNULL) as game:
            while count > 0 and game.poll() is None:
                time.sleep(0.001)
                count -= any(path.exists() for path in unfinished)
            game.kill()
        self.assertEqual(game.returncode, -signal.SIGKILL)


class Program(SavesTest):
    """The game itself, not the script runner: its own start-up, its own saving at the end, a real kill."""

    def start(self, data, *before, **more):
        return subprocess.Popen([*before, BUILD / "wobblekin", "--data-dir", data, "--size", "90x160"], cwd="/",
                                env=os.environ | {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}, **more)

    def contents(self):
        return {name: (self.data / name).read_bytes() for name in STORES if (self.data / name).exists()}

    def test_a_killed_game_leaves_every_file_whole(self):
        self.restore()
        kills, cut = int(os.environ.get("WOBBLEKIN_KILLS", 4)), 0
        for seed in range(kills):
            dice = random.Random(seed)
            if dice.random() < 0.25:
                # A store that is missing is made anew at start-up: a kill may fall in its first writing too.
                (self.data / dice.choice(STORES)).unlink(missing_ok=True)
            before = self.contents()
            cut += self.kill_at_random(dice)
            after = self.contents()
            with self.subTest(seed=seed):
                self.assertLessEqual(before.keys(), after.keys())
                for name, stored in after.items():
                    self.assertIsInstance(decode(name, stored), dict, name)
                self.assertFalse(list(self.data.glob("*.damaged*")))
        print(f"{cut} of {kills} kills fell on a write to disk", file=sys.stderr)
        self.assertNotIn("set aside", self.play(START + "quit\n").stderr)

    def kill_at_random(self, dice):
        """Kills the game as it starts, as it plays or as it saves on being told to end; says if it fell on a save.

        Half the time the kill is dealt on the game's own Nth sync or rename, where a torn file would come from."""
        strace = shutil.which("strace") if dice.random() < 0.5 else None
        tracer = [strace, "-f", "-qq", "-o", os.devnull, "-e", "trace=fsync,rename",
                  "-e", f"inject=fsync,rename:signal=KILL:when={dice.randrange(1, 12)}"] if strace else []
        with self.start(self.data, *tracer, stderr=subprocess.DEVNULL, start_new_session=True) as process:
            game = self.traced(process) if strace else process.pid
            time.sleep(dice.uniform(0, 2.5))
            if dice.random() < 0.6 and game:
                # A traced game may have been killed by its tracer a moment ago.
                with contextlib.suppress(ProcessLookupError):
                    os.kill(game, signal.SIGTERM)
                time.sleep(dice.choice([0, dice.uniform(0, 0.02), dice.uniform(0, 0.3)]))
            was_cut = strace is not None and process.poll() == -signal.SIGKILL
            # Without its tracer the game would run on: the tracer and the game go together.
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
        return was_cut

    @staticmethod
    def traced(tracer):
        """The game that a tracer started, once it runs."""
        children = pathlib.Path(f"/proc/{tracer.pid}/task/{tracer.pid}/children")
        for _ in range(500):
            with contextlib.suppress(OSError):
                if pids := children.read_text().split():
                    return int(pids[0])
            if tracer.poll() is not None:
                return None
            time.sleep(0.01)
        return None

    def test_a_full_disk_keeps_every_file_as_it_was(self):
        self.restore()
        disk = self.folder / "disk"
        disk.mkdir(exist_ok=True)
        size = sum(path.stat().st_size for path in self.data.rglob("*")) + 1024 * 1024
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", disk], capture_output=True,
                                 check=False)
        if mounted.returncode != 0:
            self.skipTest("no tmpfs can be mounted here")
        self.addCleanup(subprocess.run, ["umount", disk], check=False)
        data = pathlib.Path(shutil.copytree(self.data, disk / "data"))
        with self.assertRaises(OSError), open(disk / "filler", "wb") as filler:
            while True:
                filler.write(b"\0" * 4096)
                filler.flush()
        with self.start(data, stderr=subprocess.PIPE, text=True) as game:
            time.sleep(3)
            game.terminate()
            _, errors = game.communicate(timeout=60)
        self.assertEqual(game.returncode, 0, errors)
        self.assertIn("cannot write", errors)
        self.assertEqual({name: (data / name).read_bytes() for name in STORES}, self.good)


if __name__ == "__main__":
    unittest.main()
