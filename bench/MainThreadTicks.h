#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace quarn::bench {

// A 10 ms timer on the main thread's event loop that keeps how much later than its period the
// latest tick came: the longest the main thread was held while a run went on.
class MainThreadTicks {
 public:
  MainThreadTicks() {
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      m_maxLateMs = std::max(m_maxLateMs, static_cast<double>(m_sinceTick.restart()) - kPeriodMs);
    });
  }

  void start() {
    m_sinceTick.start();
    m_timer.start(kPeriodMs);
  }

  double maxLateMs() const { return m_maxLateMs; }

 private:
  static constexpr int kPeriodMs = 10;
  QElapsedTimer m_sinceTick;
  QTimer m_timer;
  double m_maxLateMs = 0.0;
};

}  // namespace quarn::bench
