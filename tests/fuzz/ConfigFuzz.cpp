// The sectioned configuration text: parsing, macros and the typed getters.
#include "Common/utils/Config.h"
#include "Common/utils/Log.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {

// Builds the target from one seed text and three callbacks' worth of rules: the input is parsed,
// its macros are expanded, and the same values are then asked for leniently and strictly.
// InvalidValueError is the one exception accepted as documented, whichever pass throws it.
Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  // The macros nest: outputs refers to root, and root refers to project, so expansion has a chain
  // to follow rather than a single substitution.
  target.seeds = {{{"main.cfg", R"([config]
register = 1

[macros]
root = /data/{project}
project = field-7

[stitching]
tileSize = 2048
gsdCm = 2.75
blend = true
outputs = {root}/ortho.tif
; a comment
# another comment
maxGain = 4.0e0

[matching]
ratio = 0.8
threads = 15
)"}}};
  target.read = [](const std::string& path) {
    config::Config config;
    // A text that addFromFile turns down ends the run as a normal return, with no getter called.
    if (!config.addFromFile(path)) return;
    const config::Config expanded = config.replaceMacros("macros");
    (void)expanded.getAs<int>("stitching", "tileSize", 1024);
    (void)expanded.getAs<unsigned long>("matching", "threads", 1);
    (void)expanded.getAs<float>("matching", "ratio", 0.5f);
    (void)expanded.getAs<bool>("stitching", "blend", false);
    (void)expanded.getAsDouble("stitching", "gsdCm", 1.0);
    (void)expanded.getAsString("stitching", "outputs", "");
    (void)expanded.dump();
    (void)expanded.dumpRegistry();
    // The strict copy is taken after expansion, so both passes see the same expanded values.
    config::Config strict = expanded;
    strict.setStrict(true);
    (void)strict.getAs<unsigned long>("matching", "threads", 1);
    (void)strict.getAsDouble("stitching", "gsdCm", 1.0);
    (void)strict.getChoice("stitching", "blend", {"0", "1"}, "0");
  };
  // Malformed text and values are logged and answered with defaults, never thrown, unless the
  // configuration is strict.
  target.isDocumented = [](const std::exception& error, const std::string&) {
    return dynamic_cast<const config::InvalidValueError*>(&error) != nullptr;
  };
  return target;
}

}  // namespace quarn::fuzz
