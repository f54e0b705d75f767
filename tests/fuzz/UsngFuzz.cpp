// US National Grid references: the check and the cell outline, one reference per line.
#include <fstream>
#include <string>

#include "Common/coordinates/Usng.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {

Target makeTarget() {
  setUpGeodata();
  Target target;
  target.text = true;
  target.seeds = {
      {{"main.txt", "18S UJ 23483 06479\n18SUJ2348306479\n18S\n"}},
      {{"main.txt", "4Q FJ 1 2\n59H PM 12345678 87654321\n32U MU 45 99\n"}},
      {{"main.txt", "1C\n60X WA 0 0\n17R LL 9999 0001\n"}},
  };
  target.read = [](const std::string& path) {
    coordinates::UsngCache cache;
    std::ifstream stream(path, std::ios::binary);
    std::string reference;
    while (std::getline(stream, reference)) {
      (void)coordinates::usngCheckString(reference, cache);
      (void)coordinates::usngCorners(reference, cache);
    }
  };
  // References are checked by status codes and empty results, never by exceptions.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
