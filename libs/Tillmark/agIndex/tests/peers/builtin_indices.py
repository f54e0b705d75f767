"""The built-in layers of a five-band raster in numpy float32, one raw little-endian float32 file
per layer, for the tests to compare with bit for bit.

usage: builtin_indices.py RASTER OUTPUT_FOLDER
RASTER holds blue, green, red, NIR and red edge in bands 1 to 5 as integers. The normalising
maximum M of TGI and MCARI is the power of two from 1 up that is not below 0.99999 times the
largest pixel of their operands. Each file is named after the layer's number (0.f32 is NDVI, 14.f32 the blue band).
Every operation rounds to float32 in the order the formulas are written.
"""
import os
import sys

import numpy as np
from osgeo import gdal

f32 = np.float32
EPS = f32(0.00001)


def main():
    raster, folder = sys.argv[1], sys.argv[2]
    dataset = gdal.Open(raster, gdal.GA_ReadOnly)
    b, g, r, n, e = (dataset.GetRasterBand(i).ReadAsArray().astype(f32) for i in range(1, 6))

    def inverse_m(*operands):
        target = f32(max(float(x.max()) for x in operands)) * f32(0.99999)
        m = f32(1)
        while m < target:
            m = f32(m * 2)
        return f32(1) / m

    def normalised(x, y):
        return (x - y) / np.maximum(x + y, EPS)

    d = (g + r) - b
    d = np.where(np.abs(d) < EPS, np.where(d < 0, -EPS, EPS), d).astype(f32)
    with np.errstate(divide="ignore", invalid="ignore"):
        layers = {
            0: normalised(n, r),
            1: normalised(n, e),
            2: np.clip((g - r) / d, f32(-1), f32(1)),
            3: ((g - f32(0.39) * r) - f32(0.61) * b) * inverse_m(r, g, b),
            4: np.clip((n - g) / (n - r), f32(-1), f32(1)),
            5: np.clip((n - e) / (n + r), f32(-1), f32(1)),
            6: normalised(n, b),
            7: normalised(n, g),
            8: ((f32(2.5) * (n - r) - f32(1.3) * (n - g)) * f32(1.2)) * inverse_m(n, r, g),
            10: n,
            11: e,
            12: r,
            13: g,
            14: b,
        }
    for value, layer in layers.items():
        assert layer.dtype == np.float32, value
        layer.astype("<f4").tofile(os.path.join(folder, "%d.f32" % value))


if __name__ == "__main__":
    main()
