"""Independent figures for triangulated polygons.

Usage: triangulation_peer.py POLYGONS POINTS

POLYGONS has one polygon per line: the ring count, then per ring its point
count and x y pairs (outer ring first). POINTS has as many lines: a point count
and x y pairs. Prints one line per polygon: the triangle count of the earcut
binding, the area that GEOS gives, and 1 when GEOS finds every point of the
matching POINTS line inside the polygon (else 0).
"""
import sys

import mapbox_earcut
import numpy
from osgeo import ogr

from peer_rings import polygon, read_rings


def main():
    with open(sys.argv[1]) as polygons, open(sys.argv[2]) as points:
        for polygon_line, points_line in zip(polygons, points):
            rings, _ = read_rings(polygon_line.split())
            vertices = numpy.array([p for ring in rings for p in ring], dtype=numpy.float64)
            ends = numpy.cumsum([len(ring) for ring in rings]).astype(numpy.uint32)
            triangles = len(mapbox_earcut.triangulate_float64(vertices.reshape(-1, 2), ends)) // 3
            geometry = polygon(rings)
            values = points_line.split()
            inside = ogr.Geometry(ogr.wkbMultiPoint)
            for i in range(int(values[0])):
                point = ogr.Geometry(ogr.wkbPoint)
                point.AddPoint_2D(float(values[1 + 2 * i]), float(values[2 + 2 * i]))
                inside.AddGeometry(point)
            contained = inside.IsEmpty() or geometry.Contains(inside)
            print(triangles, repr(geometry.GetArea()), 1 if contained else 0)


if __name__ == "__main__":
    main()
