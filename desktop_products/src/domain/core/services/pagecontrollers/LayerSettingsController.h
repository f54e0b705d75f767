#pragma once

// Which tabs the layer-settings panel offers for the selected layer and which
// one is selected. The edition's right sidebar controller owns one and feeds
// it the open project's mode changes and selected layer. Main thread.

#include <QFlags>
#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"

class AbstractLayerItem;

class LayerSettingsController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Tab selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
  // The panel shows a tab button for each of them.
  Q_PROPERTY(Tabs selectableTabs READ selectableTabs NOTIFY selectableTabsChanged)

 public:
  enum Tab {
    NONE = 0,
    VISUAL = 1,
    ZONATION = 2,
    ANNOTATE = 4,
    INFO = 8,
    OPERATION = 16,
    TOPS_BOUNDARY = 32
  };
  Q_DECLARE_FLAGS(Tabs, Tab)
  Q_FLAG(Tabs)
  Q_ENUM(Tab)

  explicit LayerSettingsController(QObject* parent);

  Tabs selectableTabs() const { return m_selectableTabs; }
  Tab selectedTab() const { return m_selectedTab; }
  void setSelectableTabs(Tabs tabs);
  void setSelectedTab(Tab tab);
  // Every bit of `tab` is selectable; NONE only while nothing is.
  bool canSelect(Tab tab) const { return m_selectableTabs.testFlag(tab); }

  static Tabs getSelectableTabsForLayer(AbstractLayerItem* layer);

 public slots:
  // Entering ANNOTATE selects the ANNOTATE tab where the layer offers it.
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);
  // The layer's tabs; the selected tab stays while it is offered (ANNOTATE
  // only while the layer has annotations), else the layer's default tab.
  void onSelectedLayerChanged(AbstractLayerItem* layer);

 signals:
  void selectableTabsChanged();
  void selectedTabChanged();

 private:
  Tabs m_selectableTabs = NONE;
  Tab m_selectedTab = NONE;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LayerSettingsController::Tabs)
