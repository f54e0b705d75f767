"""GEOS answers, through OGR, for rings and polygons.

Usage: validity_peer.py QUERIES

QUERIES has one query per line: an operation and its geometries. A geometry
is written as its ring count, then per ring its point count and x y pairs
(outer ring first; the closing point is not repeated). Prints 1 or 0 per line:

  simple G        the outer ring of G, as a closed line, IsSimple
  crosses G H     the outer rings of G and H, as closed lines, Intersects
  valid G         the polygon G IsValid
  overlaps G H    the polygons G and H Intersects
"""
import sys

from osgeo import gdal, ogr

ogr.UseExceptions()
gdal.PushErrorHandler("CPLQuietErrorHandler")  # IsValid explains itself on stderr


def read_rings(values, pos):
    count, rings = int(values[pos]), []
    pos += 1
    for _ in range(count):
        n = int(values[pos])
        coords = [float(v) for v in values[pos + 1:pos + 1 + 2 * n]]
        rings.append(list(zip(coords[0::2], coords[1::2])))
        pos += 1 + 2 * n
    return rings, pos


def line(ring):
    geometry = ogr.Geometry(ogr.wkbLineString)
    for x, y in ring + ring[:1]:
        geometry.AddPoint_2D(x, y)
    return geometry


def polygon(rings):
    geometry = ogr.Geometry(ogr.wkbPolygon)
    for ring in rings:
        linear = ogr.Geometry(ogr.wkbLinearRing)
        for x, y in ring + ring[:1]:
            linear.AddPoint_2D(x, y)
        geometry.AddGeometry(linear)
    return geometry


def answer(values):
    operation = values[0]
    first, pos = read_rings(values, 1)
    if operation == "simple":
        return line(first[0]).IsSimple()
    if operation == "valid":
        return polygon(first).IsValid()
    second, _ = read_rings(values, pos)
    if operation == "crosses":
        return line(first[0]).Intersects(line(second[0]))
    if operation == "overlaps":
        return polygon(first).Intersects(polygon(second))
    raise ValueError("unknown operation " + operation)


def main():
    with open(sys.argv[1]) as queries:
        for query in queries:
            print(1 if answer(query.split()) else 0)


if __name__ == "__main__":
    main()
