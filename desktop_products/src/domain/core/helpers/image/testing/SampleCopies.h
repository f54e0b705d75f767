#pragma once

// Reading a raster keeps histograms in side files beside it, so the raster
// tests work on copies of the read-only samples in a temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Velmora/sys/testing/SharedData.h"

class SampleCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    ASSERT_TRUE(m_folder.isValid());
  }
  // `sample` is relative to the sample folder.
  QString copyOf(const char* sample) {
    const QString source = QDir(QUARN_SHARED_DATA_DIR).filePath(sample);
    const QString target = m_folder.filePath(QFileInfo(source).fileName());
    EXPECT_TRUE(QFile::copy(source, target)) << sample;
    return target;
  }
  QTemporaryDir m_folder;
};
