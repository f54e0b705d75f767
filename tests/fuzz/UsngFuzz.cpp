// US National Grid references and the map's go-to texts, one per line: the reference check and
// the cell outline, and the go-to checks and readings of references, decimal and DMS pairs.
#include <QString>

#include <fstream>
#include <string>

#include "Common/coordinates/Usng.h"
#include "domain/usng/services/UsngUtils.h"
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
      {{"main.txt", "40.4461, -79.9822\n-40 26 46, -79 58 56\n40°26'46\"N 79°58'56\"W\n"}},
  };
  target.read = [](const std::string& path) {
    coordinates::UsngCache cache;
    std::ifstream stream(path, std::ios::binary);
    std::string reference;
    while (std::getline(stream, reference)) {
      (void)coordinates::usngCheckString(reference, cache);
      (void)coordinates::usngCorners(reference, cache);
      const QString text = QString::fromStdString(reference);
      (void)::UsngUtils::isValidGotoInputString(text);
      (void)::UsngUtils::parseUsngString(text);
      (void)::UsngUtils::gpsStringToGpsCoord(text);
      (void)::UsngUtils::dmsStringToGpsCoord(text);
    }
  };
  // References are checked by status codes and empty results, never by exceptions.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
