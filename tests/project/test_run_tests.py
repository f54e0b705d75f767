"""./project.sh test runs the tests in a temporary folder of the run's own: it
is removed at the end, and a run whose tests pass but leave something there
fails. The script is sourced with a stand-in for ctest."""

import os
import pathlib
import subprocess
import tempfile
import unittest

PROJECT_SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "project.sh"

# Records the TMPDIR it was given and its mode, leaves a folder there when
# told to, and exits with the status it is told.
FAKE_CTEST = """#!/bin/sh
echo "$TMPDIR $(stat -c %a "$TMPDIR")" >> "$FAKE_RECORD"
[ -z "$FAKE_LEAVE" ] || mkdir -p "$TMPDIR/$FAKE_LEAVE"
exit "${FAKE_STATUS:-0}"
"""


class RunTests(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.folder.name)
        self.temporary = root / "tmp"
        self.temporary.mkdir()
        self.bin = root / "bin"
        self.bin.mkdir()
        (self.bin / "ctest").write_text(FAKE_CTEST)
        (self.bin / "ctest").chmod(0o755)
        self.record = root / "record"

    def tearDown(self):
        self.folder.cleanup()

    def run_tests(self, status, leave):
        environment = dict(os.environ, PATH=f"{self.bin}:{os.environ['PATH']}",
                           TMPDIR=str(self.temporary), BUILD_DIR=self.folder.name,
                           FAKE_RECORD=str(self.record), FAKE_STATUS=str(status),
                           FAKE_LEAVE=leave)
        return subprocess.run(["bash", "-c", f'source "{PROJECT_SCRIPT}"; run_tests'],
                              env=environment, capture_output=True, text=True)

    def test_the_run_folder_goes_and_what_passing_tests_leave_fails_the_run(self):
        cases = [  # ctest's status, what the tests leave, the run's status
            (0, "", 0), (0, "velmora.abc123/store", 1), (8, "", 8), (8, "quarn-user-abc123", 8)]
        for status, leave, expected in cases:
            with self.subTest(status=status, leave=leave):
                self.record.unlink(missing_ok=True)
                result = self.run_tests(status, leave)
                self.assertEqual(result.returncode, expected, result.stderr)
                given = set(self.record.read_text().splitlines())
                self.assertEqual(len(given), 1)  # the same folder for the rerun of failures
                folder, mode = given.pop().split()
                # Open as /tmp is, for the tests that drop their privileges.
                self.assertEqual(mode, "1777")
                run_folder = pathlib.Path(folder)
                self.assertEqual(run_folder.parent, self.temporary)
                self.assertFalse(run_folder.exists())
                self.assertEqual(list(self.temporary.iterdir()), [])
                if expected == 1:
                    self.assertIn(leave.split("/")[0], result.stderr)


if __name__ == "__main__":
    unittest.main()
