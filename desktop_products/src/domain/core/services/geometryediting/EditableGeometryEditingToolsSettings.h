#pragma once

// What the geometry-editing toolbar offers and where it is shown: the
// enabled and visible flags of its buttons and the map position it is
// placed above. Each setter stores and signals only a change.

#include <QGeoCoordinate>
#include <QObject>

class EditableGeometryEditingToolsSettings : public QObject {
  Q_OBJECT
  Q_PROPERTY(QGeoCoordinate anchorCoordinate READ anchorCoordinate WRITE setAnchorCoordinate NOTIFY
                 anchorCoordinateChanged)
  Q_PROPERTY(bool acceptButtonEnabled READ acceptButtonEnabled WRITE setAcceptButtonEnabled NOTIFY
                 acceptButtonEnabledChanged)
  Q_PROPERTY(bool addingHoleEnabled READ addingHoleEnabled WRITE setAddingHoleEnabled NOTIFY
                 addingHoleEnabledChanged)
  Q_PROPERTY(bool addingHoleVisible READ addingHoleVisible WRITE setAddingHoleVisible NOTIFY
                 addingHoleVisibleChanged)
  Q_PROPERTY(bool addingSubPolygonEnabled READ addingSubPolygonEnabled WRITE
                 setAddingSubPolygonEnabled NOTIFY addingSubPolygonEnabledChanged)
  Q_PROPERTY(bool removingSelectedEnabled READ removingSelectedEnabled WRITE
                 setRemovingSelectedEnabled NOTIFY removingSelectedEnabledChanged)
  Q_PROPERTY(bool removingSelectedVisible READ removingSelectedVisible WRITE
                 setRemovingSelectedVisible NOTIFY removingSelectedVisibleChanged)

 public:
  explicit EditableGeometryEditingToolsSettings(QObject* parent = nullptr);

  QGeoCoordinate anchorCoordinate() const { return m_anchorCoordinate; }
  bool acceptButtonEnabled() const { return m_acceptButtonEnabled; }
  bool addingHoleEnabled() const { return m_addingHoleEnabled; }
  bool addingHoleVisible() const { return m_addingHoleVisible; }
  bool addingSubPolygonEnabled() const { return m_addingSubPolygonEnabled; }
  bool removingSelectedEnabled() const { return m_removingSelectedEnabled; }
  bool removingSelectedVisible() const { return m_removingSelectedVisible; }

  void setAnchorCoordinate(const QGeoCoordinate& anchor);
  void setAcceptButtonEnabled(bool enabled);
  void setAddingHoleEnabled(bool enabled);
  void setAddingHoleVisible(bool visible);
  void setAddingSubPolygonEnabled(bool enabled);
  void setRemovingSelectedEnabled(bool enabled);
  void setRemovingSelectedVisible(bool visible);

  // Back to an invalid anchor and all flags off, without signals: the next
  // computation of the flags announces what it changes.
  void reset();

 signals:
  void anchorCoordinateChanged();
  void acceptButtonEnabledChanged();
  void addingHoleEnabledChanged();
  void addingHoleVisibleChanged();
  void addingSubPolygonEnabledChanged();
  void removingSelectedEnabledChanged();
  void removingSelectedVisibleChanged();

 private:
  QGeoCoordinate m_anchorCoordinate;
  bool m_acceptButtonEnabled = false;
  bool m_addingHoleEnabled = false;
  bool m_addingHoleVisible = false;
  bool m_addingSubPolygonEnabled = false;
  bool m_removingSelectedEnabled = false;
  bool m_removingSelectedVisible = false;
};
