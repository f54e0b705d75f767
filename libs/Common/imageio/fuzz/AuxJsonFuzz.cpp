// The histogram side file: loading, the histograms, and the write that merges with the file.
#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"
#include "Common/utils/Log.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  target.seeds = {
      {{"main.aux.json",
        R"({"layer_histograms":[[0,{"buckets":[10,0,3,7],"max":1.0,"min":0.0}],)"
        R"([2,{"buckets":[1,2,3,4,5,6,7,8],"max":255.5,"min":-0.5}]],"version":"1"})"}},
      {{"main.aux.json",
        R"({ "version": "0", "layer_histograms": [ [1, {"min": -1e3, "max": 1.7976931348623157e+308,)"
        R"( "buckets": [18446744073709551615, 0]}] ], "extra": [1, 2.5, "x"] })"}},
  };
  target.read = [](const std::string& path) {
    imageio::AuxJsonParser parser(path);
    for (unsigned long layer = 0; layer < 4; ++layer) (void)parser.getHistogram(layer);
    image::Histogram<unsigned long> histogram;
    histogram.min = 0.0;
    histogram.max = 4.0;
    histogram.buckets = {1, 2, 3};
    parser.writeHistogram(3, histogram);
    parser.deleteHistogram(2);
    (void)parser.dump(2);
    (void)parser.flush();
  };
  // The side file never throws for its content: it logs and counts as absent.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
