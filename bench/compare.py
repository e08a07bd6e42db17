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

With --processes N the binary runs N times. Each process has its own address
layout (stack, heap and libraries are placed at random), and a row whose
result goes through memory can run at two or three times its usual time in
an unlucky layout, for the whole process. Every process then gives its own
times and ratios, and the table shows the median over the processes of each
time and of each ratio (a ratio is always taken within one process).

    bench/compare.py build/bench/bench/geometry_bench [--repetitions 5] [--stat median|min]
                     [--min-time S] [--filter REGEX] [--processes N]
    bench/compare.py --json results.json [--json more.json ...] [--stat median|min]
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


def ratio_of(times, op, prec):
    """ours / the fastest peer in one process, or None."""
    ours = times.get((op, prec, "ours"))
    peers = [t for (o, p, lib), t in times.items() if o == op and p == prec and lib != "ours"]
    return ours / min(peers) if ours and peers else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary", nargs="?")
    ap.add_argument("--json", action="append",
                    help="read this benchmark JSON instead of running the binary (repeat for several processes)")
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--stat", choices=["median", "min"], default="median",
                    help="per row: the median repetition (default) or the fastest")
    ap.add_argument("--min-time", type=float, help="seconds per repetition (Google Benchmark's default: 0.5)")
    ap.add_argument("--filter", default=r"^[A-Za-z0-9_]+/[fd]/(ours|glm|eigen|imath)$")
    ap.add_argument("--processes", type=int, default=1, help="run the binary this many times (default 1)")
    args = ap.parse_args()
    if args.json:
        runs = []
        for path in args.json:
            with open(path) as f:
                runs.append(json.load(f))
    elif args.binary:
        runs = [run(args.binary, args.repetitions, args.filter, args.min_time) for _ in range(max(1, args.processes))]
    else:
        ap.error("give the benchmark executable or --json")
    per_process = [times_of(results, args.stat) for results in runs]
    keys = set().union(*per_process)
    times = {k: statistics.median([t[k] for t in per_process if k in t]) for k in keys}
    results = runs[0]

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
            ratios = [r for r in (ratio_of(t, op, prec) for t in per_process) if r is not None]
            ratio = "%.2f" % statistics.median(ratios) if ratios else "-"
            cells = ["-" if t is None else ("%.1f" % t if t < 1000 else "%.0f" % t) for t in row.values()]
            print("| %s | %s | %s | %s |" % (op, prec, " | ".join(cells), ratio))
    return 0


if __name__ == "__main__":
    sys.exit(main())
