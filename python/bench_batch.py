#!/usr/bin/env python3
"""Times the numpy path of the module against the C++ batch call it wraps,
and the overhead of a small call from Python. A benchmark, not a test: run
it on a quiet machine and read the medians.

    PYTHONPATH=build/py/python /usr/bin/python3 python/bench_batch.py \\
        --timing build/py/python/geometry_python_batch_timing

Both sides transform the same points through the same matrix; the C++
program calls the batch transform the module calls, once into a
preallocated array and once into a fresh one (the module returns a new
array unless out= is given).
"""
import argparse
import json
import math
import statistics
import subprocess
import time
import timeit

import numpy as np

import geometry


def points(count, dtype):
    i = np.arange(count, dtype=np.float64)
    # The values of the C++ program, computed in double and rounded once.
    return np.stack([(i % 1000) * 0.001, (i % 777) * -0.002, (i % 333) * 0.003], axis=1).astype(dtype)


def matrix(cls):
    return cls(0.36, 0.48, -0.8, 0, -0.8, 0.6, 0, 0, 0.48, 0.64, 0.6, 0, 1.5, -2.25, 10.1, 1)


def median_ms(call, repetitions):
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        call()
        times.append((time.perf_counter() - start) * 1e3)
    return statistics.median(times)


def per_call_ns(statement, namespace, number=200000):
    best = min(timeit.repeat(statement, globals=namespace, number=number, repeat=5))
    return best / number * 1e9


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--timing", default="build/py/python/geometry_python_batch_timing",
                        help="the C++ timing program (built with -DGEOMETRY_BUILD_PYTHON=ON)")
    parser.add_argument("--count", type=int, default=1000000)
    parser.add_argument("--repetitions", type=int, default=7, help="runs per round and side")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--calls", type=int, default=200000, help="calls per timing of the small calls")
    args = parser.parse_args()

    print("batch transformPoint of %d points: median times of %d rounds of %d runs; the ratio is Python / C++,"
          " the median of the rounds' ratios (each round runs both sides back to back, so that a busy machine"
          " slows both)" % (args.count, args.rounds, args.repetitions))
    print("%-9s %12s %12s %8s %12s %12s %8s" % ("precision", "C++ prealloc", "Python out=", "ratio", "C++ fresh",
                                                   "Python new", "ratio"))
    for p, dtype in (("f", np.float32), ("d", np.float64)):
        m = matrix(getattr(geometry, "SbMat44" + p))
        src = points(args.count, dtype)
        out = np.empty_like(src)
        rounds = []
        for _ in range(args.rounds):
            cpp = json.loads(subprocess.run([args.timing, p, str(args.count), str(args.repetitions)], check=True,
                                            capture_output=True, text=True).stdout)
            python_out = median_ms(lambda: m.transformPoint(src, out=out), args.repetitions)
            python_new = median_ms(lambda: m.transformPoint(src), args.repetitions)
            rounds.append((cpp["prealloc_ms"], python_out, cpp["fresh_ms"], python_new))
        med = [statistics.median(r[i] for r in rounds) for i in range(4)]
        ratio_out = statistics.median(r[1] / r[0] for r in rounds)
        ratio_new = statistics.median(r[3] / r[2] for r in rounds)
        print("%-9s %9.3f ms %9.3f ms %7.2fx %9.3f ms %9.3f ms %7.2fx" % (p, med[0], med[1], ratio_out, med[2],
                                                                          med[3], ratio_new))

    v = geometry.SbVec3f(1, 2, 3)
    w = geometry.SbVec3f(4, 5, 6)
    m = matrix(geometry.SbMat44f)
    one = points(1, np.float32)
    namespace = {"v": v, "w": w, "m": m, "one": one, "a": 1.5, "b": 2.5, "hypot": math.hypot}
    print("\nper call, best of 5 x %d" % args.calls)
    for label, statement in (("SbVec3f.dot", "v.dot(w)"),
                             ("SbMat44f.transformPoint(SbVec3f)", "m.transformPoint(v)"),
                             ("SbMat44f.transformPoint, (1, 3) array", "m.transformPoint(one)"),
                             ("for scale: math.hypot(a, b), a C function", "hypot(a, b)"),
                             ("for scale: Python float a * b", "a * b")):
        print("  %-44s %7.1f ns" % (label, per_call_ns(statement, namespace, args.calls)))


if __name__ == "__main__":
    main()
