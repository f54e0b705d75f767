"""The mean of an index layer beside the mean numpy computes for the same index from the source
raster's bands, over the pixels where the layer has a value.

usage: index_layer_mean.py SOURCE LAYER INDEX
SOURCE holds blue, green, red, NIR and red edge in bands 1 to 5; INDEX is "ndvi" (the system's
normalised difference of NIR and red) or "gndvi" ((nir - green) / (nir + green), as a custom
formula writes it). Prints a JSON object: count, layer (the layer's mean), numpy (numpy's mean),
both in float64 over float32 pixels.
"""
import json
import sys

import numpy as np
from osgeo import gdal

f32 = np.float32
EPS = f32(0.00001)


def main():
    source, layer, index = sys.argv[1], sys.argv[2], sys.argv[3]
    bands = gdal.Open(source, gdal.GA_ReadOnly)
    b, g, r, n, e = (bands.GetRasterBand(i).ReadAsArray().astype(f32) for i in range(1, 6))
    with np.errstate(divide="ignore", invalid="ignore"):
        if index == "ndvi":
            expected = (n - r) / np.maximum(n + r, EPS)
        elif index == "gndvi":
            expected = (n - g) / (n + g)
        else:
            raise SystemExit("unknown index " + index)
    dataset = gdal.Open(layer, gdal.GA_ReadOnly)
    band = dataset.GetRasterBand(1)
    values = band.ReadAsArray().astype(f32)
    valid = ~np.isnan(values) & np.isfinite(expected)
    if band.GetNoDataValue() is not None:
        valid &= values != f32(band.GetNoDataValue())
    print(json.dumps({"count": int(valid.sum()),
                      "layer": float(values[valid].astype(np.float64).mean()),
                      "numpy": float(expected[valid].astype(np.float64).mean())}))


if __name__ == "__main__":
    main()
