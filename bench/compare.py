#!/usr/bin/env python3
"""Side-by-side table of the "<op>/<f|d>/<library>" benchmark rows.

Runs the benchmark executable (or reads the JSON it wrote) and prints, per
operation and precision, the CPU time of each library over the repetitions
(the median, or with --stat min the fastest) and ratio = ours / fastest peer
(below 1: faster than every peer).

The repetitions of all rows are run in random order, so that a burst of load
on a shared machine falls on every library alike rather than on the rows
that happened to run during it; on such a machine the fastest repetition
(--stat min) moves least from run to run.

    bench/compare.py build/bench/bench/geometry_bench [--repetitions 5] [--stat median|min]
                     [--min-time S] [--filter REGEX]
    bench/compare.py --json results.json [--stat median|min]
"""
import argparse
import json
import statistics
import subprocess
import sys

LIBRARIES = ["ours", "glm", "eigen", "imath"]


def run(binary, repetitions, regex, min_time):
    command = [binary, "--benchmark_filter=" + regex, "--benchmark_format=json",
               "--benchmark_repetitions=%d" % repetitions, "--benchmark_enable_random_interleaving=true"]
    if min_time:
        command.append("--benchmark_min_time=%g" % min_time)
    out = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    return json.loads(out)


def times_of(results, stat):
    """{(op, prec, library): ns} from the single repetitions where the JSON
    has them, else from the median aggregate (JSON written with
    --benchmark_report_aggregates_only)."""
    runs = {}
    aggregates = {}
    for b in results["benchmarks"]:
        name = tuple(b.get("run_name", b["name"]).split("/"))
        if len(name) != 3 or name[2] not in LIBRARIES:
            continue
        ns = b["cpu_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        if b.get("run_type", "iteration") == "iteration":
            runs.setdefault(name, []).append(ns)
        elif b.get("aggregate_name") == "median":
            aggregates[name] = ns
    if not runs:
        if stat != "median":
            sys.exit("this JSON holds aggregates only: --stat median is all it can give")
        return aggregates
    pick = min if stat == "min" else statistics.median
    return {name: pick(ts) for name, ts in runs.items()}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary", nargs="?")
    ap.add_argument("--json", help="read this benchmark JSON instead of running the binary")
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--stat", choices=["median", "min"], default="median",
                    help="per row: the median repetition (default) or the fastest")
    ap.add_argument("--min-time", type=float, help="seconds per repetition (Google Benchmark's default: 0.5)")
    ap.add_argument("--filter", default=r"^[A-Za-z0-9_]+/[fd]/(ours|glm|eigen|imath)$")
    args = ap.parse_args()
    if args.json:
        with open(args.json) as f:
            results = json.load(f)
    elif args.binary:
        results = run(args.binary, args.repetitions, args.filter, args.min_time)
    else:
        ap.error("give the benchmark executable or --json")
    times = times_of(results, args.stat)

    # Operations in the order the binary registers them (with the repetitions
    # interleaved, the order of the rows in the JSON is random).
    first = {}
    for b in results["benchmarks"]:
        op = b.get("run_name", b["name"]).split("/")[0]
        first.setdefault(op, b.get("family_index", len(first)))
        first[op] = min(first[op], b.get("family_index", first[op]))
    ops = sorted({op for op, _, _ in times}, key=lambda op: first.get(op, 0))
    print("| operation | prec | " + " | ".join(LIBRARIES) + " | ratio |")
    print("|---|---|" + "---:|" * (len(LIBRARIES) + 1))
    for op in ops:
        for prec in "fd":
            row = {lib: times.get((op, prec, lib)) for lib in LIBRARIES}
            if all(t is None for t in row.values()):
                continue
            peers = [t for lib, t in row.items() if lib != "ours" and t is not None]
            ratio = "%.2f" % (row["ours"] / min(peers)) if peers and row["ours"] else "-"
            cells = ["-" if t is None else ("%.1f" % t if t < 1000 else "%.0f" % t) for t in row.values()]
            print("| %s | %s | %s | %s |" % (op, prec, " | ".join(cells), ratio))
    return 0


if __name__ == "__main__":
    sys.exit(main())
