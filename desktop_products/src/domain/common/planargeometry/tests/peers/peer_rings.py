"""The text form of planar polygons that the tests hand to their peers.

A polygon is its ring count, then per ring its point count and x y pairs,
outer ring first, the closing point not repeated.
"""
from osgeo import ogr

ogr.UseExceptions()


def read_rings(values, pos=0):
    """The rings of the polygon starting at values[pos], and the position after it."""
    count, rings = int(values[pos]), []
    pos += 1
    for _ in range(count):
        n = int(values[pos])
        coords = [float(v) for v in values[pos + 1:pos + 1 + 2 * n]]
        rings.append(list(zip(coords[0::2], coords[1::2])))
        pos += 1 + 2 * n
    return rings, pos


def closed_line(ring):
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
