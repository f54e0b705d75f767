#pragma once

// Turns clicks on the project page's tool buttons into changes of the open
// project: its page mode, drawing an annotation, a measurement or a
// boundary, and the comparison views. While an annotation is being edited,
// a click that would drop the edit asks the user first and reports the
// outcome as processed or canceled; the buttons that only open another page
// mode act at once. The project creates one as its child and offers it to
// QML as `toolbarController`. Main thread.

#include <QObject>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"

class Project;

class ProjectToolbarController : public QObject {
  Q_OBJECT

 public:
  // `project` is not owned; it is normally also the parent.
  ProjectToolbarController(Project* project, QObject* parent);

  // INVALID and unknown identifiers do nothing and emit nothing.
  Q_INVOKABLE void buttonClicked(application::ProjectToolbarButtonId buttonId);
  // Runs `action` and reports the click as processed, after the user agreed
  // to drop an annotation being edited; reports it canceled otherwise.
  void processButtonClicked(application::ProjectToolbarButtonId buttonId,
                            std::function<void()> action);

 signals:
  void buttonClickProcessed(application::ProjectToolbarButtonId buttonId);
  void buttonClickCanceled(application::ProjectToolbarButtonId buttonId);

 private:
  Project* m_project;
};
