#pragma once

// What a raster layer's read worker is asked for and what it answers.

#include <QImage>
#include <QMetaType>
#include <QObject>

#include <cstdint>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "application/desktop_common/Uuid.h"
#include "domain/core/helpers/image/ColorMapSettings.h"

namespace readImage {
Q_NAMESPACE

// The state of a requester's current request.
enum class RequestStatus : std::int32_t { START = 0, IN_PROGRESS = 1, DONE = 2 };
Q_ENUM_NS(RequestStatus)

// The outcome of one request.
enum class Error : std::int32_t {
  NONE = 0,       // the image was read
  FAILED = 1,     // the read or the conversion failed
  CANCELLED = 2,  // not read because overview generation was cancelled
  DISCARDED = 3,  // dropped: its window was not valid, or it was superseded
};
Q_ENUM_NS(Error)

struct Request {
  quarn::imageio::GeoTiffReaderByLocation::ReadInfo readInfo;
  application::Uuid imageId;
  // Valid settings (all three modes set) colour a single-band float raster on the worker;
  // the empty settings deliver grey values for the map's shader.
  application::ColorMapSettings colorMapSettings;
  float minValue = 0.0f;         // value shown as the darkest display level
  float maxValue = 0.0f;         // value shown as the brightest display level
  bool mustBeProcessed = false;  // survives the arrival of newer requests
  // Chosen by the sender and copied into the answer, so that a result can be
  // matched with the request it answers; 0 for none.
  std::uint64_t sequence = 0;
};

struct Result {
  Error error = Error::NONE;
  application::Uuid imageId;  // null when the turn found the queue empty
  // Placement of the pixels; the empty transform unless error is NONE.
  quarn::geoimage::GeoImageTransform geoImageTransform =
      quarn::geoimage::GeoImageTransform::emptyGeoImageTransform();
  QImage image;                // null unless error is NONE
  std::uint64_t sequence = 0;  // of the request answered; 0 when the turn found the queue empty
};

// Registers Result as "readImage::Result" for queued connections; idempotent.
void registerMetaTypes();

}  // namespace readImage

Q_DECLARE_METATYPE(readImage::Result)
