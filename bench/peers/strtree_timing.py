"""Times GEOS's STRtree (python3-shapely) on the label tree's queries.

Usage: strtree_timing.py BOXES RECTANGLES QUERIES REPEATS

BOXES holds one "x1 y1 x2 y2" box per object number, RECTANGLES the object
numbers to query, cycled through until QUERIES queries are made. The boxes
and the tree are made before timing; each repeat runs the queries. Prints the
best repeat's seconds and the number of boxes the queries found.
"""
import sys
import time
import warnings

from shapely.geometry import box
from shapely.strtree import STRtree


def main():
    warnings.simplefilter("ignore")  # shapely 1.8 announces the 2.0 STRtree
    with open(sys.argv[1]) as f:
        boxes = [box(*map(float, line.split())) for line in f if line.strip()]
    with open(sys.argv[2]) as f:
        rectangles = [int(line) for line in f if line.strip()]
    queries, repeats = int(sys.argv[3]), int(sys.argv[4])
    tree = STRtree(boxes)
    probes = [boxes[rectangles[i % len(rectangles)]] for i in range(queries)]
    best, found = float("inf"), 0
    for _ in range(repeats):
        start = time.perf_counter()
        found = 0
        for probe in probes:
            found += len(tree.query_items(probe)) - 1  # the probe's own box
        best = min(best, time.perf_counter() - start)
    print(best, found)


if __name__ == "__main__":
    main()
