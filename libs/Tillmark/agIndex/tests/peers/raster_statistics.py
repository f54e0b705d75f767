"""Population statistics of band 1 of a raster in numpy float64, for the tests to compare the
system's index statistics with.

usage: raster_statistics.py RASTER MIN MAX [MASK]
A pixel counts when it is not NaN, not the band's no-data value, lies in [MIN, MAX] and, with a
MASK raster, is not 0 there. Prints a JSON object: count, min, max, mean, std (population).
"""
import json
import sys

import numpy as np
from osgeo import gdal


def main():
    # The band is only valid while its dataset is referenced.
    dataset = gdal.Open(sys.argv[1], gdal.GA_ReadOnly)
    band = dataset.GetRasterBand(1)
    values = band.ReadAsArray().astype(np.float32)
    low, high = np.float32(float(sys.argv[2])), np.float32(float(sys.argv[3]))
    counted = ~np.isnan(values) & (values >= low) & (values <= high)
    if band.GetNoDataValue() is not None:
        counted &= values != np.float32(band.GetNoDataValue())
    if len(sys.argv) > 4:
        counted &= gdal.Open(sys.argv[4], gdal.GA_ReadOnly).ReadAsArray() != 0
    selected = values[counted].astype(np.float64)
    print(json.dumps({"count": int(selected.size), "min": float(selected.min()),
                      "max": float(selected.max()), "mean": float(selected.mean()),
                      "std": float(selected.std())}))


if __name__ == "__main__":
    main()
