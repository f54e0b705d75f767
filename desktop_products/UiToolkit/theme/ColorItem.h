#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One of the named colours offered for annotations.
class ColorItem : public QObject {
  Q_OBJECT
  // The name in the current language.
  Q_PROPERTY(QString colorNameTitleCase READ colorNameTitleCase CONSTANT)
  Q_PROPERTY(QColor color READ color CONSTANT)

 public:
  enum ColorName { YELLOW = 0, BLUE = 1, PURPLE = 2, RED = 3, ORANGE = 4 };
  Q_ENUM(ColorName)

  ColorItem(ColorName name, const QColor& color);

  ColorName colorName() const { return m_name; }
  QColor color() const { return m_color; }
  QString colorNameTitleCase() const;

 private:
  ColorName m_name;
  QColor m_color;
};
