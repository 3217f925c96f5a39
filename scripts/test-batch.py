#!/usr/bin/env python3
"""Runs one batch of a test program's tests in one process: ctest's entry of the
whole run (QVS_TEST_BATCHES, scripts/test.sh).

    test-batch.py STATE_DIR PROGRAM INDEX COUNT TIMEOUT [PRELOAD]
    test-batch.py --report STATE_DIR CTEST_OUTPUT

The batch is every COUNT-th test of the program's list from the INDEX-th on.
A test that runs longer than TIMEOUT seconds is stopped and fails. ctest runs a
failed entry once more (--repeat until-pass:2): that second run, under the same
ctest, runs only the tests that failed, hung or never started in the first, and
the ones that then pass are added to STATE_DIR/second-try.txt. --report
names, under one heading, those tests and every other ctest entry that the
output shows failed once (and so passed on its second try).
"""
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time

RUN = re.compile(r"^\[ RUN      \] (\S+)")
CTEST_FAILED = re.compile(r"Test +#\d+: (.*?) \.*\*\*\*")
DONE = re.compile(r"^\[(       OK |  SKIPPED |  FAILED  )\] (\S+) \(")


def listed(program, env):
    out = subprocess.run([program, "--gtest_list_tests"], env=env, check=True, text=True,
                         capture_output=True, timeout=60).stdout
    tests, suite = [], ""
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            name = suite + line.split()[0]
            if ".DISABLED_" not in name and not name.startswith("DISABLED_") and "/DISABLED_" not in name:
                tests.append(name)
    return tests


def run(program, tests, env, timeout):
    """Runs the tests; returns (exit status, tests that passed or were skipped,
    tests that started, the one stopped for its time or None)."""
    env = dict(env, GTEST_FILTER=":".join(tests))
    proc = subprocess.Popen([program, "--gtest_color=no"], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, errors="replace",
                            start_new_session=True)
    passed, started = set(), set()
    current = [None, time.monotonic()]
    stopped = [None]

    def watch():
        while proc.poll() is None:
            name, since = current
            if name is not None and time.monotonic() - since > timeout:
                stopped[0] = name
                os.killpg(proc.pid, signal.SIGKILL)
                return
            time.sleep(1)

    threading.Thread(target=watch, daemon=True).start()
    for line in proc.stdout:
        sys.stdout.write(line)
        if m := RUN.match(line):
            started.add(m.group(1))
            current[:] = [m.group(1), time.monotonic()]
        elif m := DONE.match(line):
            if m.group(1) != "  FAILED  ":
                passed.add(m.group(2))
            current[:] = [None, time.monotonic()]
    status = proc.wait()
    sys.stdout.flush()
    return status, passed, started, stopped[0]


def report(state, ctest_output):
    named = {}
    try:
        with open(os.path.join(state, "second-try.txt"), encoding="utf-8") as f:
            for line in f:
                entry, test = line.rstrip("\n").split("\t")
                named.setdefault(entry, []).append(test)
    except FileNotFoundError:
        pass
    failures = {}
    with open(ctest_output, encoding="utf-8", errors="replace") as f:
        for line in f:
            if m := CTEST_FAILED.search(line):
                failures[m.group(1)] = failures.get(m.group(1), 0) + 1
    lines = [f"{test} ({entry})" for entry, tests in named.items() for test in tests]
    lines += [entry for entry, times in failures.items() if times == 1 and entry not in named]
    if lines:
        print("\nPassed only on their second try (flaky: find out why):")
        for line in lines:
            print(f"  {line}")
    return 0


def main():
    if sys.argv[1] == "--report":
        return report(*sys.argv[2:4])
    state, program, index, count, timeout = sys.argv[1:6]
    index, count, timeout = int(index), int(count), float(timeout)
    env = dict(os.environ)
    if len(sys.argv) > 6:
        env["LD_PRELOAD"] = ":".join(p for p in (sys.argv[6], env.get("LD_PRELOAD")) if p)
    name = f"{os.path.basename(program)}.{index}"
    os.makedirs(state, exist_ok=True)
    record = os.path.join(state, name + ".json")
    # Neighbours in the program's order: a fixture's tests run together, and on
    # PostgreSQL take up the schemas the one before them left (tests/support/DbFixture).
    every = listed(program, env)
    size = -(-len(every) // count)
    mine = every[index * size:(index + 1) * size]

    # The record of a first run that failed under this same ctest makes this the second.
    first = None
    if os.path.exists(record):
        with open(record, encoding="utf-8") as f:
            first = json.load(f)
        os.remove(record)
        if first.get("ctest") != os.getppid():
            first = None

    if first is None:
        status, passed, started, stopped = run(program, mine, env, timeout)
        again = [t for t in mine if t not in passed]
        if status == 0 and not again:
            return 0
        failed = [t for t in again if t in started]
        if stopped:
            print(f"\n{stopped} ran longer than {timeout:g} s and was stopped")
        print(f"\n{name}: failed: {' '.join(failed) or '(none: the program ended with status %d)' % status}")
        unrun = [t for t in again if t not in started]
        if unrun:
            print(f"{name}: not run after that: {len(unrun)}")
        with open(record, "w", encoding="utf-8") as f:
            # With every test passed but a failing end, the whole batch runs again.
            json.dump({"ctest": os.getppid(), "status": status, "failed": failed, "again": again or mine}, f)
        return 1

    status, passed, _, stopped = run(program, first["again"], env, timeout)
    still = [t for t in first["again"] if t not in passed]
    ok = status == 0 and not still
    names = [t for t in first["failed"] if t in passed]
    if ok and not first["failed"]:
        names = [f"(the batch, whose first run ended with status {first['status']})"]
    if names:
        with open(os.path.join(state, "second-try.txt"), "a", encoding="utf-8") as f:
            f.write("".join(f"{name}\t{t}\n" for t in names))
    if not ok:
        if stopped:
            print(f"\n{stopped} ran longer than {timeout:g} s and was stopped")
        print(f"\n{name}: failed twice: {' '.join(still) or '(none: the program ended with status %d)' % status}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
