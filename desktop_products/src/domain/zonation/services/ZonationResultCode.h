#pragma once

#include <QObject>

// How a zone rendering ended.
namespace zonationRendering {
Q_NAMESPACE
enum class ResultCode {
  SUCCESS = 0,
  CANCELED = 1,  // the callback asked to stop, or the user declined the disk-space question
  FAILED_TO_CALCULATE_HOMOGRAPHY = 2,
  FAILED_TO_REMOVE_EXISTING_FILE = 3,
  FAILED_TO_CREATE_GEOTIFFWRITER = 4,
  FAILED_TO_FLUSH_GEOTIFFWRITER = 5,
  FAILED_TO_WRITE_TILE = 6,
  // renderToFile was called on the application's thread, where the
  // disk-space question could never be answered.
  REFUSED_ON_MAIN_THREAD = 7,
};
Q_ENUM_NS(ResultCode)
}  // namespace zonationRendering

using ZonationResultCode = zonationRendering::ResultCode;
