#pragma once

// OpenCV's process-wide thread count, set for a scope and put back at its end.

#include <opencv2/core.hpp>

namespace quarn::pipeline {

class OpenCvThreads {
 public:
  explicit OpenCvThreads(int count) : m_saved(cv::getNumThreads()) { cv::setNumThreads(count); }
  ~OpenCvThreads() { cv::setNumThreads(m_saved); }
  OpenCvThreads(const OpenCvThreads&) = delete;
  OpenCvThreads& operator=(const OpenCvThreads&) = delete;

 private:
  int m_saved;
};

}  // namespace quarn::pipeline
