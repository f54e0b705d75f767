// Custom index formulas as the user types them, one per line: validation against the bands and
// the index of a small image.
#include <fstream>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/utils/Log.h"
#include "Tillmark/agIndex/customIndex.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  target.seeds = {
      {{"main.txt", "(nir - red) / (nir + red)\nmax(sqrt(nir);0,5) ^ -2 * log(abs(red - 1e3))\n"}},
      {{"main.txt", "((nir-red)/(nir+red+0.5))*(1+0.5)\nmin(exp(-red / 1000); 1) - -nir / .5\n"}},
      {{"main.txt", "2^3^2 + (8/2/2) - -red^2\n((((nir))))*rededge\n"}},
  };
  target.read = [](const std::string& path) {
    image::Image<unsigned short> image;
    image.allocate(2, 3, 4, true, 1000);
    image.layers[0].band.type = image::BandType::NIR;
    image.layers[1].band.type = image::BandType::RED;
    image.layers[1].data(1, 1) = 0;
    const std::vector<image::Band> bands = image.bands();
    std::ifstream stream(path, std::ios::binary);
    std::string formula;
    while (std::getline(stream, formula)) {
      (void)agIndex::validateInputForCustomIndex(bands, formula);
      (void)agIndex::bandsUsedForIndex(bands, formula);
      (void)agIndex::calculateCustomIndex(image, formula);
    }
  };
  // A formula that does not parse is answered with an error position or a null index.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
