"""Times the earcut binding on polygons, as the benchmark times ours.

Usage: earcut_timing.py POLYGONS REPEATS

POLYGONS has one polygon per line: the ring count, then per ring its point
count and x y pairs (outer ring first). The vertex and ring-end arrays are made
before timing; each repeat triangulates every polygon once. Prints the best
repeat's seconds and the total triangle count.
"""
import sys
import time

import mapbox_earcut
import numpy


def parse(line):
    values = line.split()
    count, pos, points, ends = int(values[0]), 1, [], []
    for _ in range(count):
        n = int(values[pos])
        coords = [float(v) for v in values[pos + 1:pos + 1 + 2 * n]]
        points.extend(zip(coords[0::2], coords[1::2]))
        ends.append(len(points))
        pos += 1 + 2 * n
    return (numpy.array(points, dtype=numpy.float64).reshape(-1, 2),
            numpy.array(ends, dtype=numpy.uint32))


def main():
    with open(sys.argv[1]) as lines:
        polygons = [parse(line) for line in lines]
    best, triangles = float("inf"), 0
    for _ in range(int(sys.argv[2])):
        start = time.perf_counter()
        results = [mapbox_earcut.triangulate_float64(v, e) for v, e in polygons]
        best = min(best, time.perf_counter() - start)
        triangles = sum(len(r) for r in results) // 3
    print(repr(best), triangles)


if __name__ == "__main__":
    main()
