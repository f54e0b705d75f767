"""OpenCV's SCANS stitcher (cv2.Stitcher in SCANS mode) on a set of images: reads them, stitches
them into one mosaic (not georeferenced, no surface model) and prints the mosaic's width and
height and the seconds from the first read to the finished mosaic. The mosaic is not kept.

usage: opencv_scans.py IMAGE...
"""
import sys
import time

import cv2


def main():
    paths = sys.argv[1:]
    if not paths:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    start = time.perf_counter()
    images = []
    for path in paths:
        image = cv2.imread(path, cv2.IMREAD_COLOR)
        if image is None:
            print(f"cannot read {path}", file=sys.stderr)
            return 1
        images.append(image)
    stitcher = cv2.Stitcher.create(cv2.Stitcher_SCANS)
    status, mosaic = stitcher.stitch(images)
    if status != cv2.Stitcher_OK:
        print(f"the stitcher failed with status {status}", file=sys.stderr)
        return 1
    seconds = time.perf_counter() - start
    print(f"mosaic {mosaic.shape[1]} x {mosaic.shape[0]} px, stitched in {seconds:.3f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
