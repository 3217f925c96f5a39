#!/usr/bin/env python3
"""scripts/bench-compare.sh and its table (scripts/bench-compare.py) on small
fixtures of two builds' runs."""

import os
import runpy
import subprocess
import sys
import tempfile
import textwrap
import types
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
# The script's name holds a "-", so it is loaded by path, not imported.
bc = types.SimpleNamespace(**runpy.run_path(os.path.join(SCRIPTS, "bench-compare.py"), run_name="bench_compare"))


def printed(name, ms, floor, three_years=False):
    """A list's line as the benchmarks print it."""
    ratio = ms / floor if floor else 0
    if three_years:
        return (f"  {name:<52} {ms:8.1f} ms  floor {floor:7.1f} ms  {ratio:5.2f}x  (3 statements; ratio 3x)"
                f"  {1.0:5.2f}x the first pass (target 3.3x)")
    return f"  {name:<52} {ms:8.1f} ms  floor {floor:7.1f} ms  {ratio:5.2f}x  (3 statements; target 300 ms, ratio 3x)  NOT met"


def tsv(engine, run_pass, name, ms, floor):
    return f"{engine}\t{run_pass}\t{name}\t{ms:.3f}\t{floor:.3f}\n"


class ParseTest(unittest.TestCase):
    def test_printed_lines_take_their_engine_by_their_order_and_their_pass_by_their_text(self):
        out = "\n".join([
            "sqlite: 60000 visits over 250 days, filled in 12.0 s",
            printed("tab 1 of the year", 120.0, 60.0),
            "    (60000 rows)",
            "  tab 1's rows written into a new grid                 12.0 ms  (60000 rows)",
            printed("a list whose name is longer than the column it is printed in, past it", 5.5, 0.0),
            "postgresql: 60000 visits over 250 days, filled in 30.0 s",
            printed("tab 1 of the year", 240.0, 100.0),
            "three times the rows (750 days), taking turns with the first pass:",
            printed("tab 1 of the year", 400.0, 150.0, three_years=True),
        ])
        self.assertEqual(bc.parse_printed(out), {
            ("sqlite", "days", "tab 1 of the year"): (120.0, 60.0, 2.0),
            ("sqlite", "days", "a list whose name is longer than the column it is printed in, past it"): (5.5, 0.0, 0.0),
            ("postgresql", "days", "tab 1 of the year"): (240.0, 100.0, 2.4),
            ("sqlite", "three-years", "tab 1 of the year"): (400.0, 150.0, 2.67),
        })

    def test_a_printed_share_is_its_printed_ratio_not_its_rounded_times(self):
        # 0.085 ms over 0.055 ms, printed "0.1 ms  floor 0.1 ms  1.55x".
        line = "  measured workplaces, tab 2         0.1 ms  floor     0.1 ms   1.55x  (3 statements; ratio 3x)"
        figures = bc.parse_printed(line)[("sqlite", "days", "measured workplaces, tab 2")]
        self.assertEqual(bc.share(figures), 1.55)
        self.assertIsNone(bc.share((5.5, 0.0, 0.0)))

    def test_figures_file_and_printed_output_name_a_list_alike(self):
        # A build that writes the figures file beside one that only prints.
        lines = [("sqlite", "days", "tab 2", 80.0, 40.0), ("postgresql", "days", "tab 2", 90.0, 30.0),
                 ("sqlite", "three-years", "tab 2", 200.0, 90.0)]
        from_tsv = bc.parse_tsv("".join(tsv(*l) for l in lines))
        from_out = bc.parse_printed("\n".join(printed(l[2], l[3], l[4], l[1] == "three-years") for l in lines))
        self.assertEqual(from_tsv, {k: v[:2] for k, v in from_out.items()})
        for key, figures in from_tsv.items():
            self.assertAlmostEqual(bc.share(figures), bc.share(from_out[key]), places=2)

    def test_a_broken_figures_line_is_refused(self):
        with self.assertRaises(bc.CompareError):
            bc.parse_tsv("sqlite\tdays\ttab 1\t12.0\n")


class TimesTest(unittest.TestCase):
    """Benchmarks that print no floors: their times, compared alone."""

    OUTPUT = textwrap.dedent("""\
        sqlite: 60000 visits at 40 workplaces, filled in 2.2 s; ms per call, best of 3 (target: 500):
                                                   no stats analyzed
          ledger by write date, year                  63.65    58.78
          RIMMAGAMT.ListReceiptsForClosing (a day)     0.82
          RIMMAGAMT.ListReceiptsForClosing (a month)  24.01
          closing 360 payments (ms for the run)      156.25  (360 rows, 2520 commands)
          (730 rows by write date over the year)
        postgresql: 60000 visits at 40 workplaces, filled in 7.1 s
          masters                                     1.12 s      7.2 statements per examinee
          "생성" over the claim                       0.243 s, 0.122 s per 1,000 examinees (target 0.5 s), 0.07 statements
          register, 10000 rows                455 pages  fill  0.008 s  layout  0.476 s  pdf  2.604 s  (limit 10 s: ok)
          register, 10000 rows                455 pages  fill  0.003 s  layout  0.407 s  pdf  2.519 s  (limit 10 s: ok)
          17.4 statements per examinee and 3 ratios of 2.5x
        """)

    def test_times_take_their_engine_from_the_heading_and_their_names_from_the_text_before_them(self):
        self.assertEqual(bc.parse_times(self.OUTPUT), {
            ("sqlite", "days", "60000 visits at 40 workplaces, filled in"): 2200.0,
            # Bare figures are milliseconds only under a heading that says so.
            ("sqlite", "days", "ledger by write date, year"): 63.65,
            ("sqlite", "days", "ledger by write date, year / #2"): 58.78,
            ("sqlite", "days", "RIMMAGAMT.ListReceiptsForClosing (a day)"): 0.82,
            ("sqlite", "days", "RIMMAGAMT.ListReceiptsForClosing (a month)"): 24.01,
            ("sqlite", "days", "closing 360 payments (ms for the run)"): 156.25,
            ("postgresql", "days", "60000 visits at 40 workplaces, filled in"): 7100.0,
            # Counts and what stands in parentheses (the targets) are no times.
            ("postgresql", "days", "masters"): 1120.0,
            ("postgresql", "days", '"생성" over the claim'): 243.0,
            ("postgresql", "days", '"생성" over the claim / #2'): 122.0,
            ("postgresql", "days", "register, 10000 rows 455 pages fill"): 8.0,
            ("postgresql", "days", "register, 10000 rows 455 pages fill / layout"): 476.0,
            ("postgresql", "days", "register, 10000 rows 455 pages fill / pdf"): 2604.0,
            # The same line again under one heading: the benchmark's second run of it.
            ("postgresql", "run 2", "register, 10000 rows 455 pages fill"): 3.0,
            ("postgresql", "run 2", "register, 10000 rows 455 pages fill / layout"): 407.0,
            ("postgresql", "run 2", "register, 10000 rows 455 pages fill / pdf"): 2519.0,
        })

    def test_a_record_and_direct_table_gives_lists_and_their_floors(self):
        out = textwrap.dedent("""\
            operation        record s     direct s  direct+prep    ratio   target   ratio2
            SelectByKey        0.0620       0.0781       0.1607     0.79     1.15     0.39

            sqlite (filled in 1.4 s)
              case                                record us  direct us   ratio  target  prepares
              code key read (7 columns)                 2.7        2.4    1.14    1.15         1
              name search, two syllables               0.08 ms per search, slowest "홍소" (target 10 ms)

            postgresql (filled in 6.3 s)
              case                                record us  direct us   ratio  target  prepares
              code key read (7 columns)                14.3       13.8    1.03    1.15         1
            """)
        lists = {k: (round(ms, 6), round(floor, 6)) for k, (ms, floor) in bc.parse_paired(out).items()}
        self.assertEqual(lists, {
            ("sqlite", "days", "SelectByKey"): (62.0, 78.1),
            ("sqlite", "days", "code key read (7 columns)"): (0.0027, 0.0024),
            ("postgresql", "days", "code key read (7 columns)"): (0.0143, 0.0138),
        })

    def test_a_time_alone_is_marked_past_in_every_pair_and_never_under_a_millisecond(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", folder]))
        # (new, old) of each time in three pairs.
        cases = {
            "slower in every pair": [(130, 100), (150, 110), (125, 100)],
            "slower in all pairs but one": [(130, 100), (150, 110), (110, 100)],
            "slower but under a millisecond": [(0.9, 0.5), (0.9, 0.5), (0.9, 0.5)],
        }
        for n in range(3):
            for side in ("new", "old"):
                lines = ["sqlite: a day; ms per call, best of 3"]
                lines += [f"  {name:<40} {runs[n][side == 'old']:8.2f}" for name, runs in cases.items()]
                with open(os.path.join(folder, f"{side}-{n + 1}.out"), "w") as f:
                    f.write("\n".join(lines) + "\n")
        rows, missing = bc.compare(bc.read_pairs(folder))
        self.assertEqual(missing, [])
        self.assertEqual([r["list"] for r in rows if r["past"]], ["slower in every pair"])
        text, past = bc.table(rows, missing, 3)
        self.assertEqual(past, 1)
        self.assertIn("1 of 3 times past 1.2x in every pair", text)


# Each list's (new ms, new floor, old ms, old floor) in each of three pairs.
PAIRS = {
    # Slower by its own share in every pair: marked.
    "slower in every pair": [(130, 50, 100, 50), (150, 60, 100, 55), (140, 50, 110, 50)],
    # Past 1.2x in two pairs, not in the third: not marked.
    "slower in all pairs but one": [(130, 50, 100, 50), (150, 60, 100, 55), (110, 50, 100, 50)],
    # Its time 1.5x, its floor as much: the machine's load, not the build.
    "slower with its floor": [(150, 75, 100, 50), (160, 80, 100, 50), (145, 72, 100, 50)],
    # No floor to share: never marked, whatever its time.
    "without a floor": [(5, 0, 2, 0), (5, 0, 2, 0), (5, 0, 2, 0)],
}


def write_runs(folder, pairs, tsv_side="new"):
    """The pairs' runs in `folder`, the side `tsv_side` with figures files as well."""
    for n in range(3):
        for side in ("new", "old"):
            out, figures = [], []
            for name, runs in pairs.items():
                ms, floor = runs[n][:2] if side == "new" else runs[n][2:]
                out.append(printed(name, ms, floor))
                figures.append(tsv("sqlite", "days", name, ms, floor))
            with open(os.path.join(folder, f"{side}-{n + 1}.out"), "w") as f:
                f.write("\n".join(out) + "\n")
            if side == tsv_side:
                with open(os.path.join(folder, f"{side}-{n + 1}.tsv"), "w") as f:
                    f.write("".join(figures))


class CompareTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", self.folder]))

    def rows(self, pairs):
        write_runs(self.folder, pairs)
        rows, missing = bc.compare(bc.read_pairs(self.folder))
        return {r["list"]: r for r in rows}, missing

    def test_only_a_list_past_the_limit_in_every_pair_is_marked(self):
        rows, missing = self.rows(PAIRS)
        self.assertEqual([name for name, r in rows.items() if r["past"]], ["slower in every pair"])
        self.assertEqual(missing, [])
        r = rows["slower in every pair"]
        self.assertAlmostEqual(r["raw"], 1.3)  # median of 1.3, 1.5, 1.27
        self.assertAlmostEqual(r["share"], 1.3)  # median of 1.3, 1.375, 1.27
        self.assertAlmostEqual(r["lowest"], 140 / 50 / (110 / 50))
        self.assertEqual((r["new_ms"], r["old_ms"]), (140, 100))
        self.assertAlmostEqual(rows["slower in all pairs but one"]["lowest"], 1.1)
        self.assertAlmostEqual(rows["slower with its floor"]["share"], 1.0, places=2)
        self.assertAlmostEqual(rows["slower with its floor"]["raw"], 1.5)
        self.assertIsNone(rows["without a floor"]["share"])

    def test_the_command_marks_the_list_and_fails_only_when_one_is_past(self):
        write_runs(self.folder, PAIRS)
        run = subprocess.run([sys.executable, os.path.join(SCRIPTS, "bench-compare.py"), self.folder],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stderr)
        marked = [line for line in run.stdout.splitlines() if "past 1.2x in every pair" in line]
        self.assertEqual(len(marked), 1, run.stdout)
        self.assertIn("slower in every pair", marked[0])
        self.assertIn("1 of 4 lists past 1.2x", run.stdout)

        calm = {k: v for k, v in PAIRS.items() if k != "slower in every pair"}
        for f in os.listdir(self.folder):
            os.remove(os.path.join(self.folder, f))
        write_runs(self.folder, calm, tsv_side="old")
        run = subprocess.run([sys.executable, os.path.join(SCRIPTS, "bench-compare.py"), self.folder],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("0 of 3 lists past", run.stdout)

    def test_a_list_one_run_did_not_print_is_named_not_compared(self):
        write_runs(self.folder, PAIRS)
        with open(os.path.join(self.folder, "old-2.tsv"), "w") as f:
            f.write("".join(tsv("sqlite", "days", name, 100, 50) for name in PAIRS if name != "slower in every pair"))
        rows, missing = bc.compare(bc.read_pairs(self.folder))
        self.assertEqual(missing, [("sqlite", "days", "slower in every pair")])
        self.assertNotIn("slower in every pair", [r["list"] for r in rows])

    def test_runs_that_are_not_pairs_are_refused(self):
        write_runs(self.folder, PAIRS)
        os.remove(os.path.join(self.folder, "old-3.out"))
        with self.assertRaises(bc.CompareError):
            bc.read_pairs(self.folder)


# A benchmark of a build: notes the order of the runs and the folder each ran in,
# makes its file as a benchmark does, and prints one list, slower by its share in
# the build "new" when $SLOWER is set.
FAKE_BENCHMARK = textwrap.dedent("""\
    #!/usr/bin/env bash
    echo "$SIDE $PWD $HOME $QVS_BENCH_TAG" >> "$LOG"
    touch "/tmp/qvs-bench-fake_$QVS_BENCH_TAG.sqlite" here.txt
    ms=100 ratio=2
    [[ $SIDE == new && -n "${SLOWER:-}" ]] && ms=150 ratio=3
    printf '  %-52s %8.1f ms  floor %7.1f ms  %5.2fx  (1 statements; target 300 ms, ratio 3x)\\n' "list $*" $ms 50 $ratio
    exit "${STATUS:-0}"
    """)


class CommandTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", self.folder]))
        for side in ("new", "old"):
            os.makedirs(os.path.join(self.folder, side))
            path = os.path.join(self.folder, side, "qvs_bench_fake")
            with open(path, "w") as f:
                f.write(FAKE_BENCHMARK.replace("$SIDE", side))
            os.chmod(path, 0o755)
        self.log = os.path.join(self.folder, "runs.log")

    def compare(self, **env):
        environment = dict(os.environ, LOG=self.log, **env)
        environment.pop("QVS_TEST_PG", None)
        return subprocess.run(
            [os.path.join(SCRIPTS, "bench-compare.sh"), "--pairs", "2", "--cores", "0",
             os.path.join(self.folder, "new"), os.path.join(self.folder, "old"), "fake", "250"],
            capture_output=True, text=True, env=environment)

    def test_runs_alternate_each_in_a_folder_of_its_own_left_clean(self):
        run = self.compare()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("list 250", run.stdout)
        with open(self.log) as f:
            runs = [line.split() for line in f]
        self.assertEqual([r[0] for r in runs], ["new", "old", "new", "old"])
        self.assertEqual(len({r[1] for r in runs}), 4)  # a folder each
        self.assertEqual(len({r[3] for r in runs}), 4)  # a tag each
        for side, folder, home, tag in runs:
            self.assertEqual(home, os.path.join(folder, "home"))
            self.assertFalse(os.path.exists(folder), folder)
            self.assertFalse(os.path.exists(f"/tmp/qvs-bench-fake_{tag}.sqlite"))

    def test_a_build_slower_by_its_share_in_every_pair_fails(self):
        run = self.compare(SLOWER="1")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("past 1.2x in every pair", run.stdout)

    def test_a_run_that_misses_a_target_is_compared_and_one_that_fails_otherwise_is_not(self):
        run = self.compare(STATUS="1")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("0 of 1 lists past", run.stdout)
        self.assertIn("a target not met", run.stderr)
        run = self.compare(STATUS="3")
        self.assertEqual(run.returncode, 2, run.stdout + run.stderr)
        self.assertIn("ended with status 3", run.stderr)


if __name__ == "__main__":
    unittest.main()
