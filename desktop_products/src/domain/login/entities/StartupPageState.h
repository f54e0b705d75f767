#pragma once

// The start page reached: asks for it on entry (unless one request was to be
// skipped, after a refused logout) and receives the user's logout.

#include "domain/login/entities/StateBase.h"

class StartupPageState : public StateBase {
  Q_OBJECT

 public:
  explicit StartupPageState(QState* parent);

  // Suppresses the start page request of the next entry only.
  void setSkipNextSignalEmission(bool skip);
  void userLoggedOut();

 signals:
  void switchToStartupPage();
  void finishedLoggedOut();

 protected:
  void onEntry(QEvent* event) override;

 private:
  bool m_skipNextSignalEmission = false;
};
