#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressService.h"

// A bar of the test's own, shown by its backend, for work that reports on it.
class JobBarFixture : public ::testing::Test {
 protected:
  void SetUp() override { progress.initialize(&backend); }
  void TearDown() override {
    // Each test's jobs end before the next test's backend.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    progress.disconnect(&backend);
  }
  NotificationService notices;
  ProgressBackend backend{notices};
  ProgressService progress;
};
