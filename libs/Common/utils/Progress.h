#pragma once

// Progress and cancellation, one convention for the processing code: one callback type and one
// way to give a part of the work its share of the progress.

#include <functional>

namespace quarn::utils {

// The one progress callback of the processing code: it is given the fraction
// done, 0 to 1, and answers false to ask the work to stop (the work then
// throws CanceledException or reports a cancel in its result, as its
// interface says). Where an interface takes an empty one, it never stops.
using Progress = std::function<bool(float)>;

// The one sub-range helper, which nests like GDAL's scaled progress: a
// function that answers progress(p * width + start) for a fraction p of the
// sub-range, so that a part of the work reports into its share of the whole,
// and a part of that part into its share of the part. Empty when `progress`
// is empty.
Progress nestedProgress(const Progress& progress, float start, float width);

// How work ended whose interface reports a stop in its result instead of throwing
// CanceledException: a stop asked through its progress is no failure, and the caller tells the
// user so.
enum class WorkOutcome { FINISHED, CANCELLED, FAILED };

}  // namespace quarn::utils
