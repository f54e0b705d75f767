"""Formulas over two float32 rasters a and b computed by numpy float32, one operation after the
other in the order the formula gives, for the tests to compare the formula language with.

usage: custom_formulas.py A_FILE B_FILE FORMULA_FILE OUTPUT_FOLDER
A_FILE and B_FILE hold little-endian float32 values. FORMULA_FILE holds one expression per
line, written by the test in numpy's syntax (f32(...) constants, qmax and qmin); the result of
line k goes to OUTPUT_FOLDER/k.f32.
"""
import os
import sys

import numpy as np

f32 = np.float32


def swapped_for_scalar_left(left, right):
    # The formula language takes a scalar left operand as the right one.
    if np.ndim(left) == 0 and np.ndim(right) != 0:
        return right, left
    return left, right


def qmax(left, right):
    left, right = swapped_for_scalar_left(left, right)
    return np.where(left < right, right, left).astype(f32)


def qmin(left, right):
    left, right = swapped_for_scalar_left(left, right)
    return np.where(right < left, right, left).astype(f32)


def main():
    a = np.fromfile(sys.argv[1], dtype="<f4")
    b = np.fromfile(sys.argv[2], dtype="<f4")
    names = {"a": a, "b": b, "np": np, "f32": f32, "qmax": qmax, "qmin": qmin}
    with open(sys.argv[3]) as formulas, np.errstate(all="ignore"):
        for k, line in enumerate(formulas):
            result = np.asarray(eval(line, {"__builtins__": {}}, names))
            assert result.dtype == f32, line
            result = np.broadcast_to(result, a.shape)
            result.astype("<f4").tofile(os.path.join(sys.argv[4], "%d.f32" % k))


if __name__ == "__main__":
    main()
