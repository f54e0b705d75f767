#pragma once

// The fixed dark palette, for QML (the type "DarkPalette", whose constant
// properties read the getters) and for painting code outside QML.

#include <QColor>
#include <QObject>

class DarkPalette : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor neutralDarkest READ getNeutralDarkest CONSTANT)
  Q_PROPERTY(QColor neutralDarker READ getNeutralDarker CONSTANT)
  Q_PROPERTY(QColor neutralDark READ getNeutralDark CONSTANT)
  Q_PROPERTY(QColor neutralAlmostDark READ getNeutralAlmostDark CONSTANT)
  Q_PROPERTY(QColor neutralBarelyDark READ getNeutralBarelyDark CONSTANT)
  Q_PROPERTY(QColor hoverDark READ getHoverDark CONSTANT)
  Q_PROPERTY(QColor hoverLight READ getNoverLight CONSTANT)
  Q_PROPERTY(QColor neutralAlmostLight READ getNeutralAlmostLight CONSTANT)
  Q_PROPERTY(QColor neutralLight READ getNeutralLight CONSTANT)
  Q_PROPERTY(QColor neutralLightest READ getNeutralLightest CONSTANT)
  Q_PROPERTY(QColor selectionLight READ getSelectionLight CONSTANT)
  Q_PROPERTY(QColor primaryBlue READ getPrimaryBlue CONSTANT)
  Q_PROPERTY(QColor hoverPrimaryBlue READ getHoverPrimaryBlue CONSTANT)
  Q_PROPERTY(QColor dataHoverFucsiaColor READ getDataHoverFucsiaColor CONSTANT)
  Q_PROPERTY(QColor selectionDark READ getSelectionDark CONSTANT)
  // Under every modal dialog and notice, so that all of them dim the page alike.
  Q_PROPERTY(QColor modalDim READ getModalDim CONSTANT)

 public:
  explicit DarkPalette(QObject* parent = nullptr);

  static QColor getNeutralDarkest();
  static QColor getNeutralDarker();
  static QColor getNeutralDark();
  static QColor getNeutralAlmostDark();
  static QColor getNeutralBarelyDark();
  static QColor getHoverDark();
  static QColor getNoverLight();
  static QColor getNeutralAlmostLight();
  static QColor getNeutralLight();
  static QColor getNeutralLightest();
  static QColor getSelectionLight();
  static QColor getPrimaryBlue();
  static QColor getHoverPrimaryBlue();
  static QColor getDataHoverFucsiaColor();
  static QColor getSelectionDark();
  static QColor getModalDim();  // translucent black

  // Outside QML only.
  static QColor getDataBlueColor();          // the default annotation colour
  static QColor getHeaderColor();            // PDF page headers
  static QColor getHeaderBackgroundColor();  // PDF page headers
};
