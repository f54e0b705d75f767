#pragma once

#include <QFlags>

namespace helpers::progress {

// How the global progress bar is started; the flags combine as bits.
enum ProgressBarFlag {
  CAN_CANCEL_PROGRESS = 1,
  IS_PROGRESS_BAR_VISIBLE = 2,
  // The remaining time blends in a precalculated estimate during the first
  // tenth of the work.
  USE_PRECALCULATED_TIME_ESTIMATION = 4
};
Q_DECLARE_FLAGS(ProgressBarFlags, ProgressBarFlag)

}  // namespace helpers::progress

Q_DECLARE_OPERATORS_FOR_FLAGS(helpers::progress::ProgressBarFlags)
