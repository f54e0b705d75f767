/*
 * Checks when a NativeViewContainer reports its bounds and its view, in C++ and from QML. Bounds
 * changes are gathered by a timer, so the tests let a pass finish before they start a spy and
 * again before they count. The view follows the window: it is announced when the container enters
 * one, and its end when the container leaves or is destroyed. Forwarders repeat both signals.
 */
#include "UiToolkit/appwidgets/NativeViewContainer.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"

namespace {

// Lets the bounds timer of the pass fire.
void finishPass() { QTest::qWait(10); }

// The window is never shown, as its content item alone puts an item in a window. Being a member,
// it outlives the items the test bodies create on the stack.
class Container : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { quick::app_widgets::QmlRegistrator().registerTypes(); }

  QQuickWindow m_window;
};

TEST_F(Container, oneBoundsChangedPerPassForTheItemAndItsAncestors) {
  QQuickItem outer(m_window.contentItem());
  QQuickItem inner;
  // As QML builds it: the parents are set after construction, the inner
  // item's last.
  NativeViewContainer container;
  // setParentItem sets the visual parent and gives no ownership, so these stack items are not
  // deleted twice.
  container.setParentItem(&inner);
  inner.setParentItem(&outer);
  // Lets the notification caused by the set-up go out before the spy starts, or it would be
  // counted below.
  finishPass();
  QSignalSpy bounds(&container, &NativeViewContainerBase::boundsChanged);

  // Four changes on three items: none is reported at once, and the pass then reports them as one.
  container.setX(5);
  inner.setWidth(100);
  outer.setY(3);
  outer.setHeight(40);
  EXPECT_EQ(bounds.count(), 0);
  finishPass();
  EXPECT_EQ(bounds.count(), 1);

  outer.setWidth(70);  // an ancestor alone
  finishPass();
  EXPECT_EQ(bounds.count(), 2);

  // Moved out from under `outer`: its geometry no longer counts.
  inner.setParentItem(m_window.contentItem());
  // The change of parent is itself a bounds change, which makes the third. The move of `outer`
  // after it must add none.
  finishPass();
  EXPECT_EQ(bounds.count(), 3);
  outer.setX(12);
  finishPass();
  EXPECT_EQ(bounds.count(), 3);
}

TEST_F(Container, aViewExistsWhileTheContainerIsInAWindow) {
  NativeViewContainer container;
  QSignalSpy added(&container, &NativeViewContainerBase::nativeViewAdded);
  QSignalSpy removed(&container, &NativeViewContainerBase::nativeViewRemoved);
  EXPECT_FALSE(container.nativeViewPointer().isValid());

  container.setParentItem(m_window.contentItem());
  ASSERT_EQ(added.count(), 1);
  // A pointer to const is a metatype of its own, so the type name is checked as well as the
  // address.
  const QVariant handle = added.at(0).at(0);
  EXPECT_STREQ(handle.typeName(), "const NativeViewContainer*");
  EXPECT_EQ(handle.value<const NativeViewContainer*>(), &container);

  container.setParentItem(nullptr);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_FALSE(container.nativeViewPointer().isValid());
}

TEST_F(Container, aLateForwarderLearnsOfTheViewAndRepeatsItsEnd) {
  NativeViewSignalForwarder forwarder;
  QSignalSpy added(&forwarder, &NativeViewSignalForwarder::nativeViewAdded);
  QSignalSpy removed(&forwarder, &NativeViewSignalForwarder::nativeViewRemoved);
  auto container = std::make_unique<NativeViewContainer>();

  // A null forwarder is accepted and changes nothing for the next one.
  container->connectToForwarder(nullptr);
  container->connectToForwarder(&forwarder);
  EXPECT_EQ(added.count(), 0);  // no window, no view
  container->setParentItem(m_window.contentItem());
  EXPECT_EQ(added.count(), 1);

  NativeViewSignalForwarder late;
  QSignalSpy lateAdded(&late, &NativeViewSignalForwarder::nativeViewAdded);
  // The view exists already, so the forwarder is told while connecting. Waiting for the
  // container's next signal would leave it unaware of the view.
  container->connectToForwarder(&late);
  ASSERT_EQ(lateAdded.count(), 1);
  EXPECT_EQ(lateAdded.at(0).at(0).value<const NativeViewContainer*>(), container.get());

  // Destroying the container while it is in the window must announce the end of the view once,
  // both on its own signal and through the forwarder, which is declared earlier and so outlives
  // it.
  QSignalSpy containerRemoved(container.get(), &NativeViewContainerBase::nativeViewRemoved);
  container.reset();
  EXPECT_EQ(containerRemoved.count(), 1);
  EXPECT_EQ(removed.count(), 1);
}

TEST_F(Container, theModuleRegistersItsTypes) {
  QQmlEngine engine;
  HistogramLegendValues values;
  values.histogram.buckets = {1, 2, 3};
  values.coloured = true;
  // Set before create(), which evaluates the `values: legendValues` binding.
  engine.rootContext()->setContextProperty("legendValues", QVariant::fromValue(values));
  QQmlComponent component(&engine);
  component.setData(R"(
      import QtQuick 2.15
      import com.velmora.AppWidgets 1.0
      Item {
        Item {
          objectName: "frame"
          x: 10
          NativeViewContainer { objectName: "container"; width: 20; height: 20 }
        }
        HistogramLegend {
          objectName: "legend"
          padding: 2
          values: legendValues
        }
      })",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* container = root->findChild<NativeViewContainer*>("container");
  auto* frame = root->findChild<QQuickItem*>("frame");
  auto* legend = root->findChild<HistogramLegendItem*>("legend");
  ASSERT_TRUE(container && frame && legend);
  EXPECT_TRUE(legend->values().coloured);
  EXPECT_EQ(legend->values().histogram.buckets, values.histogram.buckets);
  finishPass();
  QSignalSpy bounds(container, &NativeViewContainerBase::boundsChanged);
  // Only the parent moves, and the tree is in no window: ancestors are followed there too.
  frame->setY(4);
  finishPass();
  EXPECT_EQ(bounds.count(), 1);

  QQmlComponent forwarder(&engine);
  forwarder.setData("import com.velmora.Backend 1.0\nNativeViewSignalForwarder {}", QUrl());
  EXPECT_TRUE(forwarder.isError());  // usable as a type, not creatable
  // QMetaType::type gives 0 for a name that is not registered.
  EXPECT_NE(QMetaType::type("const NativeViewContainer*"), 0);
}

}  // namespace
