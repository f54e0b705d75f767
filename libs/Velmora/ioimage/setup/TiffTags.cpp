/*
 * Hooks a private ASCII tag into libtiff through its tag extender callback, chained with the
 * extender set before.
 */
#include "Velmora/ioimage/setup/TiffTags.h"

#include <tiffio.h>

namespace velmora::ioimage::detail {
namespace {

bool gTagExtenderInstalled = false;
TIFFExtendProc gPreviousTagExtender = nullptr;

char kPICsVersionName[] = "PICsVersion";

const TIFFFieldInfo kPrivateFields[] = {
    {kPICsVersionTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, 1, 0,
     kPICsVersionName},
};

void extendTags(TIFF* tiff) {
  TIFFMergeFieldInfo(tiff, kPrivateFields, 1);
  // libtiff keeps a single extender, so the replaced one runs only if called from here.
  if (gPreviousTagExtender) {
    gPreviousTagExtender(tiff);
  }
}

}  // namespace

void registerTiffTags() {
  // Installing twice would store extendTags as its own predecessor and recurse without end.
  if (gTagExtenderInstalled) {
    return;
  }
  gTagExtenderInstalled = true;
  gPreviousTagExtender = TIFFSetTagExtender(extendTags);
}

}  // namespace velmora::ioimage::detail
