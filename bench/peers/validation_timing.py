"""Times GEOS, through OGR, on the work of validating one edited polygon.

Usage: validation_timing.py EDIT REPEATS

EDIT's first line is the edited polygon, each further line one candidate path
(the paths whose boxes overlap the edited outer boundary); a geometry is its
ring count, then per ring its point count and x y pairs. The geometries are
made before timing; each repeat runs IsValid on the edited polygon and
Intersects of it with every candidate. Prints the best repeat's seconds and the
number of candidates it intersects.
"""
import sys
import time

from osgeo import ogr

ogr.UseExceptions()


def polygon(line):
    values = line.split()
    count, pos = int(values[0]), 1
    geometry = ogr.Geometry(ogr.wkbPolygon)
    for _ in range(count):
        n = int(values[pos])
        coords = [float(v) for v in values[pos + 1:pos + 1 + 2 * n]]
        ring = ogr.Geometry(ogr.wkbLinearRing)
        points = list(zip(coords[0::2], coords[1::2]))
        for x, y in points + points[:1]:
            ring.AddPoint_2D(x, y)
        geometry.AddGeometry(ring)
        pos += 1 + 2 * n
    return geometry


def main():
    with open(sys.argv[1]) as lines:
        geometries = [polygon(line) for line in lines]
    edited, candidates = geometries[0], geometries[1:]
    best, hits = float("inf"), 0
    for _ in range(int(sys.argv[2])):
        start = time.perf_counter()
        valid = edited.IsValid()
        hits = sum(1 for c in candidates if edited.Intersects(c))
        best = min(best, time.perf_counter() - start)
    print(repr(best), hits, 1 if valid else 0)


if __name__ == "__main__":
    main()
