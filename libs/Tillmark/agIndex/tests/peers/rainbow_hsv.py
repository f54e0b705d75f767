"""The rainbow ramp's hue, saturation and value polynomials in double precision, turned into
colours by Python's colorsys, for the tests to compare the system's ramp with.

usage: rainbow_hsv.py OUTPUT_FILE COUNT
Writes red, green, blue (little-endian float32) for the positions i / (COUNT - 1).
"""
import colorsys
import struct
import sys


def poly(coefficients, x):
    result = 0.0
    for c in coefficients:
        result = result * x + c
    return result


def clamp(v):
    return min(max(v, 0.0), 1.0)


def hsv(x):
    if x < 0.2705882:
        h = poly([-164767.5, 156623.1, -57401.22, 10204.03, -918.5478, 38.32285, -1.188346,
                  0.6330331], x)
    else:
        h = poly([22.67988, -94.07311, 157.4014, -136.475, 65.26559, -16.87985, 2.110193], x)
    if x < 0.1372549:
        s = 0.999909
    elif x < 0.2705882:
        s = poly([2157.246, -2132.819, 801.9947, -135.6114, 9.254852], x)
    elif x < 0.3568627:
        s = poly([-459.1077, 387.4896, -102.9129, 9.160707], x)
    elif x < 0.8588235:
        s = poly([229.7215, -828.8369, 1208.625, -909.4885, 373.4184, -80.03944, 7.984507], x)
    else:
        s = 0.9999987
    if x < 0.172549:
        v = poly([1.91078, -3.110447, 0.9790677], x)
    elif x < 0.5333333:
        v = poly([23.05401, -30.66912, 13.40756, -1.348385, 0.470411], x)
    elif x < 0.6980392:
        v = poly([654.5193, -1647.391, 1540.875, -633.4391, 97.28148], x)
    else:
        v = 0.9999771
    return clamp(h), clamp(s), clamp(v)


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    with open(path, "wb") as out:
        for i in range(count):
            out.write(struct.pack("<3f", *colorsys.hsv_to_rgb(*hsv(i / (count - 1)))))


if __name__ == "__main__":
    main()
