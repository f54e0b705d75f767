/*
 * Checks the filling of tile URL templates without any network: a template and a tile address go
 * into fillTemplate, and the resulting URL is compared with values worked out by hand. Templates
 * that cannot be used must give an empty URL, which is how callers learn of the failure.
 */
#include "domain/core/services/tilerelay/TileUrlTemplate.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

namespace {

using tilerelay::fillTemplate;
using tilerelay::TileAddress;

TEST(TileUrlTemplate, placeholdersAreFilledAsComputedByHand) {
  // z 3, x 5, y 2: the row from the south is 8 - 1 - 2 = 5; quadkey digits
  // (x bit + 2 * y bit) from the top level down: (1,0) 1, (0,1) 2, (1,0) 1.
  const TileAddress tile{3, 5, 2};
  struct Case {
    const char* urlTemplate;
    const char* url;
  };
  // In the last case the server letter comes from two choices, so the index is (5 + 2) mod 2 = 1,
  // the second one.
  const Case cases[] = {
      {"https://t.example/{z}/{x}/{y}.png", "https://t.example/3/5/2.png"},
      {"https://t.example/{z}/{x}/{-y}{r}.png", "https://t.example/3/5/5@2x.png"},
      {"https://t.example/q/{q}", "https://t.example/q/121"},
      {"https://{s}.t.example/{z}", "https://b.t.example/3"},  // (5 + 2) mod 3
      {"https://{switch:one,two}.t.example/", "https://two.t.example/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.urlTemplate);
    EXPECT_EQ(fillTemplate(c.urlTemplate, tile).toString(), QString(c.url));
  }
}

TEST(TileUrlTemplate, mercatorBoundsOfATile) {
  const double half = 20037508.342789244;
  // Column 1 is the second from the west, so its west edge is -half + size. Row 3 is the
  // southernmost of four, so its south edge is -half.
  const TileAddress tile{2, 1, 3};
  const QUrl url = fillTemplate("https://t.example/wms?bbox={bbox-epsg-3857}", tile);
  // Drops the five characters of "bbox=".
  const QStringList parts = url.query().mid(5).split(',');
  ASSERT_EQ(parts.size(), 4);
  const double size = half / 2;  // four tiles across the world
  const double expected[] = {-half + size, -half, -half + 2 * size, -half + size};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(parts[i].toDouble(), expected[i], 1e-6);
  }
}

TEST(TileUrlTemplate, theTokenOnlyWhereGiven) {
  const QString token = "pk.secret";
  const TileAddress tile{1, 0, 1};
  EXPECT_EQ(
      fillTemplate("https://t.example/{z}/{x}/{y}?access_token={token}", tile, &token).toString(),
      "https://t.example/1/0/1?access_token=pk.secret");
  EXPECT_TRUE(fillTemplate("https://t.example/{z}?access_token={token}", tile).isEmpty());
}

TEST(TileUrlTemplate, unusableTemplatesGiveNoUrl) {
  const TileAddress tile{1, 0, 0};
  // In turn: empty, a placeholder in the wrong case, an unclosed brace, no scheme, and two schemes
  // other than http and https.
  for (const char* bad : {"", "https://t.example/{Z}/{x}", "https://t.example/{z", "{z}/{x}/{y}",
                          "file:///tmp/{z}/{x}/{y}.png", "ftp://t.example/{z}"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(fillTemplate(bad, tile).isEmpty());
  }
}

}  // namespace
