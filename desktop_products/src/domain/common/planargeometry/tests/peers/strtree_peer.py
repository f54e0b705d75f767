"""Overlap queries of GEOS's STRtree (python3-shapely) on given boxes.

Arguments: a file of boxes, one "x1 y1 x2 y2" line per object number from 0,
and a file of object numbers to query. Prints, per query, the sorted numbers
of the other boxes the STRtree reports for that object's box.
"""
import sys
import warnings

from shapely.geometry import box
from shapely.strtree import STRtree


def main(boxes_path, queries_path):
    # shapely 1.8 warns that the 2.0 STRtree answers differently typed results
    warnings.simplefilter("ignore")
    with open(boxes_path) as f:
        boxes = [box(*map(float, line.split())) for line in f if line.strip()]
    tree = STRtree(boxes)
    with open(queries_path) as f:
        queries = [int(line) for line in f if line.strip()]
    out = []
    for q in queries:
        found = sorted(i for i in tree.query_items(boxes[q]) if i != q)
        out.append(" ".join(map(str, found)))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
