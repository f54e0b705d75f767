#pragma once

#include <QEventLoop>

#include "domain/core/entities/image/GeoTiffImage.h"

namespace quarn::bench {

// The image's overview pyramid as the application builds it, without the low-disk question;
// the outcome of its generation.
inline application::Result makeOverviews(GeoTiffImage& image) {
  application::Result result = application::Result::INCOMPLETE;
  QEventLoop loop;
  image.operateOnOverviews(
      {},
      [&](application::Result outcome) {
        result = outcome;
        loop.quit();
      },
      nullptr);
  if (result == application::Result::INCOMPLETE) loop.exec();
  return result;
}

}  // namespace quarn::bench
