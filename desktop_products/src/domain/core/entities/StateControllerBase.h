#pragma once

// The base of the controllers that drive one page mode of the open project
// for QML: the mode's own state number, whether it can move on, and leaving
// the mode.

#include <QObject>

class Project;

class StateControllerBase : public QObject {
  Q_OBJECT
  Q_PROPERTY(int state READ state NOTIFY stateChanged)
  Q_PROPERTY(bool canGoToNextState READ canGoToNextStateFct NOTIFY canGoToNextStateChanged)

 public:
  // `project` is not owned and outlives the controller.
  StateControllerBase(Project* project, QObject* parent);
  ~StateControllerBase() override;

 public slots:
  virtual int state() const = 0;
  virtual void goToNextState() = 0;
  virtual bool canGoToNextStateFct() = 0;
  // By default the project moves on to its next page mode, which leaves
  // this one.
  virtual void exitMode();

 signals:
  void stateChanged();
  void canGoToNextStateChanged();

 protected:
  Project* project() const { return m_project; }

 private:
  Project* m_project;
};
