#pragma once

// The common part of the sign-in flow's states: a NOTICE line "<class>:
// Entered" on entry and a DEBUG line "<class>: Exited" on exit, a busy
// indicator while the state is active (only with a controller), and the page
// request with which a state asks the application to show one of its pages.
// States live on the main thread, as children of their machine.

#include <QState>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"

class BusyStateController;
class BusyStateHandle;

class StateBase : public QState {
  Q_OBJECT

 public:
  // `busyStateController` is not owned and may be null (no busy indicator).
  StateBase(BusyStateController* busyStateController, QState* parent);
  ~StateBase() override;

  // Take a fresh busy handle and set it busy; nothing without a controller.
  void setBusy();
  // Set the held handle idle and drop it; nothing when none is held.
  void setIdle();

 signals:
  void switchToPage(application::ApplicationPage page);

 protected:
  void onEntry(QEvent* event) override;
  void onExit(QEvent* event) override;

 private:
  BusyStateController* m_busyStateController;
  std::shared_ptr<BusyStateHandle> m_busyStateHandle;
};
