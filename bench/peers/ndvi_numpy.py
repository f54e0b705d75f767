"""NDVI of the NIR (band 1) and red (band 2) of a 16-bit raster in numpy float32, with the
expression the system computes. Prints the best of five times in seconds, the bands already in
memory.

usage: ndvi_numpy.py RASTER
"""
import sys
import time

import numpy as np
from osgeo import gdal


def main():
    dataset = gdal.Open(sys.argv[1], gdal.GA_ReadOnly)
    nir = dataset.GetRasterBand(1).ReadAsArray()
    red = dataset.GetRasterBand(2).ReadAsArray()
    best = float("inf")
    for _ in range(5):
        start = time.perf_counter()
        ndvi = (nir.astype(np.float32) - red) / np.maximum(nir.astype(np.float32) + red,
                                                          np.float32(1e-5))
        best = min(best, time.perf_counter() - start)
        assert ndvi.dtype == np.float32
    print(best)


if __name__ == "__main__":
    main()
