/*
 * Registers the module's types, has QML create a legend whose values come from a context property,
 * and reads those values back in C++.
 */
#include "UiToolkit/appwidgets/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"

namespace {

TEST(AppWidgetsQmlRegistrator, qmlMakesTheLegendAndHandsItItsValues) {
  quick::app_widgets::QmlRegistrator().registerTypes();
  QQmlEngine engine;
  HistogramLegendValues values;
  values.histogram.buckets = {1, 2, 3};
  values.coloured = true;
  // The binding in the QML below looks this name up during create(), so it has to exist by then.
  engine.rootContext()->setContextProperty("legendValues", QVariant::fromValue(values));
  QQmlComponent component(&engine);
  component.setData(R"(
      import QtQuick 2.15
      import com.velmora.AppWidgets 1.0
      HistogramLegend { padding: 2; values: legendValues })",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  // The cast succeeds only if the QML name HistogramLegend stands for this C++ class.
  auto* legend = qobject_cast<HistogramLegendItem*>(root.get());
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->values().coloured);
  EXPECT_EQ(legend->values().histogram.buckets, values.histogram.buckets);
}

}  // namespace
