"""Times GEOS, through OGR, on a chain of set operations.

Usage: set_operations_timing.py MODE GEOMETRIES REPEATS

GEOMETRIES has one WKT geometry per line, made before timing. MODE union
unites them one after another into a running geometry (first.Union(second),
then that with the third, ...); MODE difference subtracts every further
geometry from the first, one after another. Prints the best repeat's seconds,
the resident memory growth in KiB at the peak of the first repeat, and the
area of the result. For union it also prints the best seconds of a cascaded
union of all of them (UnionCascaded), the faster way GEOS offers.
"""
import sys
import time

from osgeo import ogr

ogr.UseExceptions()


def status_kb(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def reset_peak():
    with open("/proc/self/clear_refs", "w") as refs:
        refs.write("5")


def chain(mode, geometries):
    running = geometries[0]
    for other in geometries[1:]:
        running = running.Union(other) if mode == "union" else running.Difference(other)
    return running


def main():
    mode, path, repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(path) as lines:
        geometries = [ogr.CreateGeometryFromWkt(line) for line in lines]
    best, peak_kb, area = float("inf"), -1, 0.0
    for repeat in range(repeats):
        if repeat == 0:
            reset_peak()
            before = status_kb("VmRSS")
        start = time.perf_counter()
        result = chain(mode, geometries)
        best = min(best, time.perf_counter() - start)
        if repeat == 0:
            peak_kb = status_kb("VmHWM") - before
        area = result.Area()
        del result
    figures = [repr(best), str(peak_kb), repr(area)]
    if mode == "union":
        collection = ogr.Geometry(ogr.wkbMultiPolygon)
        for geometry in geometries:
            collection.AddGeometry(geometry)
        cascaded = float("inf")
        for _ in range(repeats):
            start = time.perf_counter()
            collection.UnionCascaded()
            cascaded = min(cascaded, time.perf_counter() - start)
        figures.append(repr(cascaded))
    print(" ".join(figures))


if __name__ == "__main__":
    main()
