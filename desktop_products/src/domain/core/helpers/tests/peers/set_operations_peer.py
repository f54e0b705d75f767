"""GEOS answers, through OGR, for pairs of areal geometries.

Usage: set_operations_peer.py PAIRS

PAIRS has one pair per line, two WKT geometries separated by a tab (x is the
latitude, y the longitude; the plane is used as it is). Prints per line:

  validA validB areaOfIntersection areaOfDifference areaOfUnion

validA and validB are 1 or 0 (IsValid). The areas are those of A and B as
given, whatever their validity; for an invalid operand they are printed as
nan.
"""
import sys

from osgeo import gdal, ogr

gdal.PushErrorHandler("CPLQuietErrorHandler")  # IsValid explains itself on stderr


def answer(line):
    first, second = (ogr.CreateGeometryFromWkt(text) for text in line.rstrip("\n").split("\t"))
    valid_first, valid_second = first.IsValid(), second.IsValid()
    if not (valid_first and valid_second):
        areas = ["nan"] * 3
    else:
        areas = [repr(first.Intersection(second).Area()),
                 repr(first.Difference(second).Area()),
                 repr(first.Union(second).Area())]
    return " ".join([str(int(valid_first)), str(int(valid_second))] + areas)


def main():
    with open(sys.argv[1]) as pairs:
        for line in pairs:
            print(answer(line))


if __name__ == "__main__":
    main()
