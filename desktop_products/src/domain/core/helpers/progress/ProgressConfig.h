#pragma once

#include <cstdint>

class BusyStateController;
class NotificationService;
class ProgressService;

namespace helpers::progress {

// How a piece of work drives its share of a progress bar.
struct Config {
  enum class Mode : std::int32_t {
    GLOBAL = 0,  // the work starts and ends the bar itself
    PARTIAL = 1  // someone else runs the bar; the work only adds its share
  };
  Mode mode = Mode::GLOBAL;
  // The share of the whole bar this work covers: 1 for the owner, 1/n for
  // each of n equal steps.
  float progressFraction = 1.0F;
  // Through which the work marks the application busy while it runs; null:
  // it marks nothing.
  BusyStateController* busyStateController = nullptr;
  // The bar the work reports on and takes the user's cancel from; null: it
  // reports nowhere and is never cancelled from a bar.
  ProgressService* bar = nullptr;
  // Where the work asks the user what it cannot decide alone (a zone
  // layer's rendering, whether to go on when the disk is short); null: it
  // asks nothing and goes on.
  NotificationService* notices = nullptr;
};

}  // namespace helpers::progress
