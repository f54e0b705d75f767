"""What ./project.sh says a build still needs before it builds: the share of
the target's commands that ninja would still run, whatever else the build
folder holds. The script is sourced in a build folder of the test's own."""

import os
import pathlib
import re
import subprocess
import tempfile
import unittest

PROJECT_SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "project.sh"

BUILD_NINJA = """rule touch
  command = touch $out
build a.o: touch
build b.o: touch
build c.o: touch
build app: touch a.o b.o c.o
build other.o: touch
"""


def needed_gb(build_dir, target, tree_gb=4):
    """The figure of the script's "GB more needed" line. The line comes before the
    check against the free space, which fails on a machine with less free than the
    estimate: the figure is read either way."""
    out = subprocess.run(
        ["bash", "-c", f'source "{PROJECT_SCRIPT}"; check_free_disk {tree_gb} {target}'],
        env=dict(os.environ, BUILD_DIR=str(build_dir)),
        capture_output=True, text=True).stdout
    found = re.search(r"([0-9.]+) GB more needed", out)
    if not found:
        raise AssertionError(f"no estimate in {out!r}")
    return float(found.group(1))


def ninja(build_dir, *targets):
    subprocess.run(["ninja", "-C", str(build_dir), *targets], capture_output=True, check=True)


class DiskEstimate(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.build = pathlib.Path(self.folder.name) / "build"

    def tearDown(self):
        self.folder.cleanup()

    def test_a_folder_not_configured_yet_needs_the_whole_tree(self):
        self.assertEqual(needed_gb(self.build, "app"), 4.0)

    def test_what_is_built_needs_nothing_more_whatever_else_the_folder_holds(self):
        self.build.mkdir()
        (self.build / "build.ninja").write_text(BUILD_NINJA)
        self.assertEqual(needed_gb(self.build, "app"), 4.0)
        ninja(self.build, "a.o")  # one of the target's four commands
        self.assertEqual(needed_gb(self.build, "app"), 3.0)
        ninja(self.build, "app")
        # A large file of something else in the folder changes nothing.
        (self.build / "other.bin").write_bytes(b"\0" * (1 << 20))
        self.assertEqual(needed_gb(self.build, "app"), 0.0)
        # The whole build still has one command to run of five.
        self.assertAlmostEqual(needed_gb(self.build, "", tree_gb=10), 2.0)


if __name__ == "__main__":
    unittest.main()
