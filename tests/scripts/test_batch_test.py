#!/usr/bin/env python3
"""scripts/test-batch.py, the test command's runner of a batch of tests, on a
fake test program that prints as a GoogleTest program does."""

import os
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "test-batch.py")

# Tests by their behaviour: Flaky.* fail on their first run only (a file of the
# fixture's folder remembers it), Broken.* always, Hang.* never end, Crash.*
# end the program, EndFails.* make the program's first run end with a failure
# after every test passed; the rest pass.
FAKE = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys, time
    TESTS = {TESTS!r}
    if "--gtest_list_tests" in sys.argv:
        suites = {{}}
        for t in TESTS:
            suite, name = t.split(".")
            suites.setdefault(suite, []).append(name)
        for suite, names in suites.items():
            print(suite + ".")
            for n in names:
                print("  " + n)
        sys.exit(0)
    chosen = os.environ.get("GTEST_FILTER", "*")
    runs = [t for t in TESTS if chosen == "*" or t in chosen.split(":")]
    with open({LOG!r}, "a") as log:
        log.write(" ".join(runs) + "\\n")
    failed = False
    for t in runs:
        print("[ RUN      ] " + t, flush=True)
        seen = os.path.join({DIR!r}, t + ".seen")
        ok = True
        if t.startswith("Flaky."):
            ok = os.path.exists(seen)
            open(seen, "w").close()
        elif t.startswith("Broken."):
            ok = False
        elif t.startswith("Hang."):
            time.sleep(60)
        elif t.startswith("Crash."):
            os.abort()
        print(("[       OK ] " if ok else "[  FAILED  ] ") + t + " (0 ms)", flush=True)
        failed = failed or not ok
    ending = os.path.join({DIR!r}, "ended")
    if any(t.startswith("EndFails.") for t in runs) and not os.path.exists(ending):
        open(ending, "w").close()
        sys.exit(3)
    sys.exit(1 if failed else 0)
    """)


class Batch:
    def __init__(self, tests):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.state = os.path.join(self.dir, "state")
        self.log = os.path.join(self.dir, "runs.log")
        self.program = os.path.join(self.dir, "tests_fake")
        with open(self.program, "w") as f:
            f.write(FAKE.format(TESTS=tests, LOG=self.log, DIR=self.dir))
        os.chmod(self.program, os.stat(self.program).st_mode | stat.S_IEXEC)

    def run(self, index=0, count=1, timeout=30):
        """One run of the batch, as ctest starts it (both tries from this process)."""
        return subprocess.run([sys.executable, RUNNER, self.state, self.program, str(index), str(count),
                               str(timeout)], capture_output=True, text=True, timeout=120)

    def runs(self):
        with open(self.log) as f:
            return [line.split() for line in f]

    def second_try(self):
        path = os.path.join(self.state, "second-try.txt")
        if not os.path.exists(path):
            return []
        with open(path) as f:
            return f.read().splitlines()


class RunnerTest(unittest.TestCase):
    def test_the_second_try_runs_only_the_failed_tests_and_names_those_that_then_pass(self):
        b = Batch(["A.One", "Flaky.Two", "A.Three", "Broken.Four"])
        first = b.run()
        self.assertEqual(first.returncode, 1)
        self.assertIn("failed: Flaky.Two Broken.Four", first.stdout)
        second = b.run()
        self.assertEqual(second.returncode, 1)
        self.assertIn("failed twice: Broken.Four", second.stdout)
        self.assertEqual(b.runs(), [["A.One", "Flaky.Two", "A.Three", "Broken.Four"], ["Flaky.Two", "Broken.Four"]])
        self.assertEqual(b.second_try(), ["tests_fake.0\tFlaky.Two"])

    def test_a_batch_that_passes_leaves_nothing_for_a_second_try(self):
        b = Batch(["A.One", "A.Two"])
        self.assertEqual(b.run().returncode, 0)
        self.assertEqual(b.run().returncode, 0)
        self.assertEqual(b.runs(), [["A.One", "A.Two"], ["A.One", "A.Two"]])
        self.assertEqual(b.second_try(), [])

    def test_batches_share_the_program_out_in_runs_of_neighbours(self):
        b = Batch(["A.One", "A.Two", "A.Three", "A.Four", "A.Five"])
        for index in range(3):
            self.assertEqual(b.run(index, 3).returncode, 0)
        self.assertEqual(b.runs(), [["A.One", "A.Two"], ["A.Three", "A.Four"], ["A.Five"]])

    def test_after_a_crash_the_second_try_runs_the_crashed_test_and_those_never_started(self):
        b = Batch(["A.One", "Crash.Two", "A.Three"])
        first = b.run()
        self.assertEqual(first.returncode, 1)
        self.assertIn("failed: Crash.Two", first.stdout)
        self.assertEqual(b.run().returncode, 1)
        self.assertEqual(b.runs(), [["A.One", "Crash.Two", "A.Three"], ["Crash.Two", "A.Three"]])
        self.assertEqual(b.second_try(), [])

    def test_a_failing_end_after_every_test_passed_runs_the_whole_batch_again_and_names_it(self):
        b = Batch(["A.One", "EndFails.Two"])
        self.assertEqual(b.run().returncode, 1)
        self.assertEqual(b.run().returncode, 0)
        self.assertEqual(b.runs(), [["A.One", "EndFails.Two"], ["A.One", "EndFails.Two"]])
        self.assertEqual(b.second_try(), ["tests_fake.0\t(the batch, whose first run ended with status 3)"])

    def test_a_test_over_its_time_is_stopped_and_fails(self):
        b = Batch(["A.One", "Hang.Two"])
        first = b.run(timeout=2)
        self.assertEqual(first.returncode, 1)
        self.assertIn("Hang.Two ran longer than 2 s and was stopped", first.stdout)

    def test_a_record_of_another_ctest_run_is_no_first_try(self):
        b = Batch(["A.One", "Broken.Two"])
        self.assertEqual(b.run().returncode, 1)
        # The next try comes from another process: a new run of the whole batch.
        subprocess.run([sys.executable, "-c", f"import subprocess, sys; sys.exit(subprocess.run("
                        f"[sys.executable, {RUNNER!r}, {b.state!r}, {b.program!r}, '0', '1', '30']).returncode)"],
                       capture_output=True)
        self.assertEqual(b.runs(), [["A.One", "Broken.Two"], ["A.One", "Broken.Two"]])


class ReportTest(unittest.TestCase):
    def test_the_report_names_the_batches_tests_and_other_entries_that_failed_once(self):
        b = Batch(["A.One", "Flaky.Two"])
        b.run()
        b.run()
        ctest = os.path.join(b.dir, "ctest.log")
        with open(ctest, "w") as f:
            f.write(textwrap.dedent("""\
                  1/4 Test  #1: tests_fake.0 .....................***Failed    0.10 sec
                      Test  #1: tests_fake.0 .....................   Passed    0.05 sec
                  2/4 Test  #2: Package.Start ....................***Timeout 300.00 sec
                      Test  #2: Package.Start ....................   Passed    1.00 sec
                  3/4 Test  #3: Package.Depends ..................***Failed    1.00 sec
                      Test  #3: Package.Depends ..................***Failed    1.00 sec
                  4/4 Test  #4: Package.Contents .................   Passed    1.00 sec
                  5/5 Test  #5: Engines/Cases.Go/SQLite  # GetParam() = 4-byte object <00-00 00-00> ...***Failed  0.1 sec
                      Test  #5: Engines/Cases.Go/SQLite  # GetParam() = 4-byte object <00-00 00-00> ...   Passed  0.1 sec
                """))
        out = subprocess.run([sys.executable, RUNNER, "--report", b.state, ctest], capture_output=True,
                             text=True).stdout
        self.assertEqual(out.strip().splitlines()[1:], ["  Flaky.Two (tests_fake.0)", "  Package.Start",
                                                         "  Engines/Cases.Go/SQLite  # GetParam() = 4-byte object <00-00 00-00>"])
        self.assertIn("second try", out.strip().splitlines()[0])

    def test_a_run_without_a_second_try_reports_nothing(self):
        b = Batch(["A.One"])
        b.run()
        ctest = os.path.join(b.dir, "ctest.log")
        with open(ctest, "w") as f:
            f.write("1/1 Test #1: tests_fake.0 .....................   Passed    0.10 sec\n")
        out = subprocess.run([sys.executable, RUNNER, "--report", b.state, ctest], capture_output=True,
                             text=True).stdout
        self.assertEqual(out, "")


if __name__ == "__main__":
    unittest.main()
