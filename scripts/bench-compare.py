#!/usr/bin/env python3
"""The table of scripts/bench-compare.sh: the lists of a benchmark's runs of two
builds taken in pairs, each list's time new/old and its own share new/old (its time
over its floor of the same run), medians over the pairs, and the lists whose share
is past the limit in every pair.

    bench-compare.py RESULTS [--limit 1.2]

RESULTS holds the runs as NAME.out (what the benchmark printed) and NAME.tsv (its
$QVS_BENCH_TSV lines, when the build writes them), NAME being new-1, old-1, new-2,
old-2, ...  Exit status 1 when a list is past the limit in every pair, 2 when the
runs cannot be compared.

A benchmark that prints no list beside its floor is compared by its times alone:
each time it prints (a figure with "ms" or "s", or a bare figure in a block whose
heading says "ms per call"; none inside parentheses, where the targets are), named
by the text before it, new/old by pair. Such a time is past the limit when it is so
in every pair and is 1 ms or more in both builds.
"""

import argparse
import os
import re
import statistics
import sys

# A list's line as a benchmark prints it: "  name   12.3 ms  floor   4.5 ms  2.73x  (...".
PRINTED = re.compile(r"^  (?P<name>\S.*?)\s+(?P<ms>\d+(?:\.\d+)?) ms  floor\s+(?P<floor>\d+(?:\.\d+)?) ms"
                     r"  (?:\s*(?P<ratio>\d+\.\d+)x)?")
ENGINES = ("sqlite", "postgresql")  # the order a benchmark runs them in
# A table of record-class times beside the engine's own interface ("record us  direct us").
PAIRED_HEADING = re.compile(r"\brecord (?P<unit>us|ms|s)\s+direct (?:us|ms|s)\b")
# A time: a figure with a decimal point, its unit after it.
TIME = re.compile(r"(?<![\w.,])(?P<value>\d+\.\d+)(?:\s?(?P<unit>ms|s)\b)?")
UNIT_MS = {"us": 0.001, "ms": 1.0, "s": 1000.0}
SMALLEST_MS = 1.0  # a time-only figure under this in either build is never marked


class CompareError(Exception):
    pass


def parse_tsv(text):
    """The lists of a $QVS_BENCH_TSV file: {(engine, pass, list): (ms, floor ms)}."""
    lists = {}
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) != 5:
            raise CompareError(f"line {number} of the benchmark's figures is not engine, pass, list, ms, floor: {line!r}")
        engine, run_pass, name, ms, floor = fields
        lists[(engine, run_pass, name)] = (float(ms), float(floor))
    return lists


def occurrence(seen, key):
    """How many times `key` came before this one (counting this one in `seen`)."""
    n = seen.get(key, 0)
    seen[key] = n + 1
    return n


def engine_by_order(n):
    """The engine of a name's n-th line, the engines running in their order."""
    return ENGINES[n] if n < len(ENGINES) else f"run {n + 1}"


def parse_printed(text):
    """The lists of a benchmark's printed output, for a build that writes no
    $QVS_BENCH_TSV: a list's first line is its SQLite run's, a second its server's;
    lines that give their time beside the first pass's are of the three-years pass."""
    lists = {}
    seen = {}
    for line in text.splitlines():
        m = PRINTED.match(line)
        if not m:
            continue
        run_pass = "three-years" if "the first pass" in line[m.end():] else "days"
        name = m.group("name")
        engine = engine_by_order(occurrence(seen, (run_pass, name)))
        # The printed ratio has the digits the times, printed to 0.1 ms, lack.
        ratio = float(m.group("ratio")) if m.group("ratio") else None
        lists[(engine, run_pass, name)] = (float(m.group("ms")), float(m.group("floor")), ratio)
    return lists


def parse_paired(text):
    """The rows of a "record / direct" table (qvs_bench): the record class's time as the
    list's, the engine's own interface's as its floor; a table a block, the blocks in
    the engines' order."""
    lists, unit, seen = {}, None, {}
    for line in text.splitlines():
        heading = PAIRED_HEADING.search(line)
        if heading:
            unit = UNIT_MS[heading.group("unit")]
            continue
        if unit is None:
            continue
        if not line.strip():
            unit = None
            continue
        figures = list(re.finditer(r"(?<![\w.,])\d+\.\d+(?![\w.])", line))
        if len(figures) < 2:
            continue
        name = line[:figures[0].start()].strip()
        if not name:
            continue
        engine = engine_by_order(occurrence(seen, name))
        lists[(engine, "days", name)] = (float(figures[0].group()) * unit, float(figures[1].group()) * unit)
    return lists


def outside_parentheses(line):
    """The line with what stands in parentheses blanked, its columns kept."""
    out, depth = [], 0
    for ch in line:
        if ch == "(":
            depth += 1
        out.append(" " if depth else ch)
        if ch == ")" and depth:
            depth -= 1
    return "".join(out)


def parse_times(text):
    """The times of a benchmark that prints no floors: {(engine, pass, name): ms}. The
    engine is the one a heading line names ("sqlite: ...", "postgresql: ..."); a
    name printed again under the same heading is the run's second ("run 2"). Several
    times on a line are named each by the word before it."""
    times, seen = {}, {}
    bare, engine = False, ""
    for line in text.splitlines():
        if not line.startswith(" ") and re.search(r"\d", line):
            bare = "ms per call" in line
            heading = re.match(r"(sqlite|postgresql)\b", line)
            if heading:
                engine = heading.group(1)
        plain = outside_parentheses(line)
        found = []
        for m in TIME.finditer(plain):
            unit = m.group("unit")
            if unit is None:
                rest = plain[m.end():].lstrip()
                if not bare or (rest and not re.match(r"\d", rest)):
                    continue
                unit = "ms"
            found.append((m, float(m.group("value")) * UNIT_MS[unit]))
        if not found:
            continue
        name = line[:found[0][0].start()]
        if engine and name.startswith(engine + ":"):
            name = name[len(engine) + 1:]
        name = re.sub(r"\s+", " ", name).strip(" :,;")
        if not name:
            continue
        for i, (m, ms) in enumerate(found):
            label = name
            if i > 0:
                before = plain[found[i - 1][0].end():m.start()].split()
                word = before[-1].strip(",;:") if before else ""
                named = re.fullmatch(r"[^\W\d_]+", word) and word not in UNIT_MS
                label = f"{name} / {word}" if named else f"{name} / #{i + 1}"
            n = occurrence(seen, (engine, label))
            times[(engine or "-", "days" if n == 0 else f"run {n + 1}", label)] = ms
    return times


def read_run(folder, run):
    """A run's lists, from its figures file when it wrote one, else from its output;
    a list's figures (ms, floor ms), or (ms, None) for a benchmark without floors."""
    tsv = os.path.join(folder, run + ".tsv")
    if os.path.exists(tsv) and os.path.getsize(tsv) > 0:
        with open(tsv, encoding="utf-8") as f:
            return parse_tsv(f.read())
    with open(os.path.join(folder, run + ".out"), encoding="utf-8", errors="replace") as f:
        text = f.read()
    lists = parse_printed(text) or parse_paired(text)
    if lists:
        return lists
    return {key: (ms, None) for key, ms in parse_times(text).items()}


def read_pairs(folder):
    """The pairs of runs in `folder`: [(new lists, old lists)], in their order."""
    pairs = []
    while True:
        n = len(pairs) + 1
        if not os.path.exists(os.path.join(folder, f"new-{n}.out")):
            break
        if not os.path.exists(os.path.join(folder, f"old-{n}.out")):
            raise CompareError(f"pair {n} has no run of the old build")
        pairs.append((read_run(folder, f"new-{n}"), read_run(folder, f"old-{n}")))
    if not pairs:
        raise CompareError(f"no runs in {folder}")
    return pairs


def share(figures):
    """A list's own share: its printed ratio where a run printed one, else its time over its floor."""
    ms, floor = figures[:2]
    if len(figures) > 2 and figures[2] is not None and (floor or 0) > 0:
        return figures[2]
    return ms / floor if floor is not None and floor > 0 else None


def compare(pairs, limit=1.2):
    """One row a list that every run printed, in the order of the first new run:
    the medians over the pairs of ms, of raw new/old and of share new/old, the
    lowest and highest share new/old, and whether it is past `limit` in every pair
    (a list whose floor is 0 in a run has no share and is never past). The lists
    some runs did not print, apart."""
    keys = list(pairs[0][0])
    for new, old in pairs:
        keys += [k for k in list(new) + list(old) if k not in keys]
    keys.sort(key=lambda k: k[1] != "days")  # the three-years pass after the first (a stable sort)
    rows, missing = [], []
    for key in keys:
        if not all(key in new and key in old for new, old in pairs):
            missing.append(key)
            continue
        raws, shares = [], []
        for new, old in pairs:
            raws.append(new[key][0] / old[key][0] if old[key][0] > 0 else None)
            s_new, s_old = share(new[key]), share(old[key])
            shares.append(s_new / s_old if s_new is not None and s_old else None)
        known = [s for s in shares if s is not None]
        timed_only = all(new[key][1] is None and old[key][1] is None for new, old in pairs)
        if timed_only:
            # No floor: the time itself, marked only past the limit in every pair.
            known = [r for r in raws if r is not None]
            big = all(new[key][0] >= SMALLEST_MS and old[key][0] >= SMALLEST_MS for new, old in pairs)
            shares = raws if big and len(known) == len(raws) else [None]
        rows.append({
            "engine": key[0],
            "pass": key[1],
            "list": key[2],
            "new_ms": statistics.median(new[key][0] for new, _ in pairs),
            "old_ms": statistics.median(old[key][0] for _, old in pairs),
            "raw": statistics.median([r for r in raws if r is not None]) if any(r is not None for r in raws) else None,
            "share": statistics.median(known) if known else None,
            "lowest": min(known) if known else None,
            "highest": max(known) if known else None,
            "past": all(s is not None and s > limit for s in shares),
            "timed_only": timed_only,
        })
    return rows, missing


def ratio_text(r):
    return "-" if r is None else f"{r:.2f}x"


def table(rows, missing, pairs, limit=1.2):
    """The table as printed, and the number of lists past the limit in every pair."""
    out = []
    width = max([len(r["list"]) for r in rows] + [4])
    counted = f"{pairs} pair" if pairs == 1 else f"{pairs} pairs"
    timed_only = bool(rows) and all(r["timed_only"] for r in rows)
    if timed_only:
        out.append(f"{counted} (new, old, new, old, ...); medians over the pairs; the benchmark prints no floors: "
                   f"times alone, under {SMALLEST_MS:g} ms never marked")
        out.append(f"{'engine':<10} {'time':<{width}}  {'new ms':>9} {'old ms':>9}  {'raw new/old':>11}  {'raw lowest-highest':>20}")
    else:
        out.append(f"{counted} (new, old, new, old, ...); medians over the pairs; share = the list's time over its floor of the same run")
        out.append(f"{'engine':<10} {'list':<{width}}  {'new ms':>9} {'old ms':>9}  {'raw new/old':>11}  {'share new/old':>13}  {'share lowest-highest':>20}")
    last = None
    past = 0
    for r in rows:
        if r["pass"] != last:
            if r["pass"] != "days":
                out.append(f"{r['pass']}:")
            last = r["pass"]
        spread = "-" if r["lowest"] is None else f"{r['lowest']:.2f}-{r['highest']:.2f}"
        mark = f"  past {limit:g}x in every pair" if r["past"] else ""
        past += r["past"]
        if timed_only:
            out.append(f"{r['engine']:<10} {r['list']:<{width}}  {r['new_ms']:>9.2f} {r['old_ms']:>9.2f}  "
                       f"{ratio_text(r['raw']):>11}  {spread:>20}{mark}")
        else:
            out.append(f"{r['engine']:<10} {r['list']:<{width}}  {r['new_ms']:>9.1f} {r['old_ms']:>9.1f}  {ratio_text(r['raw']):>11}  "
                       f"{ratio_text(r['share']):>13}  {spread:>20}{mark}")
    for engine, run_pass, name in missing:
        out.append(f"not in every run, not compared: {engine} {run_pass} {name}")
    if timed_only:
        out.append(f"{past} of {len(rows)} times past {limit:g}x in every pair")
    else:
        out.append(f"{past} of {len(rows)} lists past {limit:g}x by their own share in every pair")
    return "\n".join(out), past


def main(argv=None):
    parser = argparse.ArgumentParser(description="The table of two builds' runs of a benchmark in pairs.")
    parser.add_argument("results", help="the folder of the runs: new-1.out, old-1.out, ... (and their .tsv)")
    parser.add_argument("--limit", type=float, default=1.2, help="the share new/old a list is marked past in every pair")
    args = parser.parse_args(argv)
    try:
        pairs = read_pairs(args.results)
        rows, missing = compare(pairs, args.limit)
    except (CompareError, OSError, ValueError) as e:
        print(f"bench-compare: {e}", file=sys.stderr)
        return 2
    if not rows:
        print("bench-compare: the benchmark printed no list beside its floor and no time", file=sys.stderr)
        return 2
    text, past = table(rows, missing, len(pairs), args.limit)
    print(text)
    return 1 if past else 0


if __name__ == "__main__":
    sys.exit(main())
