/*
 * Checks the editable copy that is made of an annotation: what it takes over, when it counts as
 * modified, how reused attachments get files of their own and who owns a replaced geometry. The
 * product edition decides much of this, so most cases run once for each of two editions, chosen
 * before the source annotation is built from the current capabilities. One edition carries
 * description, fill and attachments into the copy; the other leaves them at their defaults and
 * ignores them when comparing. The copy is then changed and compared with its source, or its files
 * are looked up in the data folder.
 */
#include "domain/core/models/EditableAnnotationItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/services/attachment/AttachmentController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"

namespace {

using application::GeometryType;
using geometry::VisualGeometryType;
using quarn::log::LogLevel;
using Kind = quarn::geometry::GeometryType;
using namespace geometrytest;

// Longer than a label can be, so the shortened label and the full name can be told apart.
const QString kLongName(70, 'n');

class EditableAnnotationItemTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // The reuse test writes files straight into this folder, so it has to exist; mkpath() also
    // succeeds if it already does.
    ASSERT_TRUE(QDir().mkpath(data()));
  }
  // File names are appended to this path directly, so it must end with a separator.
  QString data() const { return folders().dataFolder(); }
  void useEdition(bool quillon) {
    // Replaces the fixture's capabilities in place. Items receive them on construction, so this
    // has to come before annotation() or any other item.
    capabilities() = application::testing::capabilitiesOf(
        quillon ? application::ProductId::VELMORAQUILLON : application::ProductId::VELMORAOSTREL);
  }
  static LatLngGeometry square() {
    return quarnGeometry(Kind::Polygon, {squarePolygon(kLat, kLng, 0.001)});
  }
  // An annotation with every field away from its default and two
  // attachments.
  std::unique_ptr<AnnotationItem> annotation() {
    auto item = std::make_unique<AnnotationItem>(nullptr, capabilities(), nullptr);
    // The geometry must be set first, since the next line reaches through geometry() to set the
    // visual type.
    item->setGeometry(GeometryItem::create(square(), nullptr));
    item->geometry()->setVisualType(VisualGeometryType::OBSTACLE);
    item->setDisplayName(kLongName);
    item->setColor(QColor("#ff5252"));
    item->setDescription("north corner");
    item->setFilled(false);
    // Only the names are registered; no files are written for them.
    item->attachmentModel()->appendExistingAttachment("ann_att_a.png", "photo");
    item->attachmentModel()->appendExistingAttachment("ann_att_b.png", "plan");
    return item;
  }
  static void processDeferredDeletes() {
    // deleteLater() only posts an event. Sending the posted events of this type, for any receiver,
    // carries out the deletions without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // As fixture members, these outlive the items created inside the test bodies that are given
  // them.
  NotificationService m_notices;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
};

TEST_F(EditableAnnotationItemTest, copyTakesOverWhatTheEditionExchanges) {
  for (const bool quillon : {true, false}) {
    SCOPED_TRACE(quillon ? "VelmoraQuillon" : "VelmoraOstrel");
    useEdition(quillon);
    const auto source = annotation();

    EditableAnnotationItem copy(*source, settings(), m_notices, m_usageEvents, nullptr);

    EXPECT_EQ(copy.id(), source->id());
    EXPECT_EQ(copy.displayName(), kLongName);
    // The label is cut to 60 characters, 59 of the name and an ellipsis, while the display name
    // keeps all 70.
    EXPECT_EQ(copy.property("labelText").toString(), QString(59, 'n') + QChar(0x2026));
    EXPECT_EQ(copy.color(), source->color());
    ASSERT_NE(copy.geometry(), nullptr);
    // The copy has a geometry object of its own, so editing it leaves the source alone.
    EXPECT_NE(copy.geometry(), source->geometry());
    EXPECT_EQ(copy.geometry()->geoPolygons().size(), 1);
    EXPECT_EQ(copy.geometry()->visualType(), VisualGeometryType::OBSTACLE);
    EXPECT_EQ(copy.geometryType(), GeometryType::POLYGON);
    EXPECT_FALSE(copy.isEditableGeometryModified());
    EXPECT_FALSE(copy.isEligibleForStatistics());
    // Holds for both editions, even where description, fill and attachments were left out and so
    // differ from the source: the comparison skips what the edition does not exchange.
    EXPECT_FALSE(copy.isModified(source.get()));
    const QVector<Attachment>& attachments = copy.attachmentModel()->attachments();
    if (quillon) {
      EXPECT_EQ(copy.attachmentController(), nullptr);
      EXPECT_EQ(copy.description(), "");
      EXPECT_TRUE(copy.filled());
      EXPECT_TRUE(attachments.isEmpty());
    } else {
      EXPECT_NE(copy.attachmentController(), nullptr);
      EXPECT_EQ(copy.description(), "north corner");
      EXPECT_FALSE(copy.filled());
      ASSERT_EQ(attachments.size(), 2);
      for (int i = 0; i < 2; ++i) {
        const Attachment& original = source->attachmentModel()->attachments()[i];
        EXPECT_EQ(attachments[i].fileName(), original.fileName());
        EXPECT_EQ(attachments[i].displayName(), original.displayName());
        // Copied attachments get new ids while keeping file and display name, so an id cannot be
        // used to match them with the originals.
        EXPECT_NE(attachments[i].id(), original.id());
      }
      // The attachment added last, the second of two, ends up selected.
      EXPECT_EQ(copy.attachmentModel()->selectedIndex(), 1);
    }
  }
}

TEST_F(EditableAnnotationItemTest, isModifiedByEdition) {
  struct Case {
    const char* change;
    std::function<void(EditableAnnotationItem&)> apply;
    // Whether isModified() should answer true after the change, for each edition.
    bool quillon, ostrel;
  };
  // Looks the id up when the case runs, because every copy gives its attachments new ids.
  const auto firstAttachment = [](EditableAnnotationItem& copy) {
    return copy.attachmentModel()->attachments().first().id();
  };
  // Writing the label back counts as a change because the label is the shortened form: the name of
  // 70 characters becomes one of 60.
  const Case cases[] = {
      {"nothing", [](EditableAnnotationItem&) {}, false, false},
      {"colour below 8 bits",
       [](EditableAnnotationItem& copy) {
         // QRgba64 holds 16 bits for each channel. Green 0x52 is stored as 0x5252, and adding one
         // gives 0x5253, which is still 0x52 in 8 bits. The comparison works at that coarser
         // precision, so this is no change.
         QRgba64 finer = copy.color().rgba64();
         finer.setGreen(finer.green() + 1);
         const QColor changed = QColor::fromRgba64(finer);
         // Makes sure the colour really differs for QColor; otherwise the case would pass without
         // testing anything.
         ASSERT_NE(changed, copy.color());
         copy.setColor(changed);
       },
       false, false},
      {"colour", [](EditableAnnotationItem& copy) { copy.setColor(QColor("#ff5253")); }, true,
       true},
      {"alpha",
       [](EditableAnnotationItem& copy) {
         QColor translucent = copy.color();
         translucent.setAlpha(128);
         copy.setColor(translucent);
       },
       true, true},
      {"name", [](EditableAnnotationItem& copy) { copy.setDisplayName("Field 7"); }, true, true},
      {"label written back",
       [](EditableAnnotationItem& copy) { copy.setProperty("labelText", copy.labelText()); }, true,
       true},
      {"geometry",
       [](EditableAnnotationItem& copy) {
         copy.geometry()->movePoint(0, {kLat + 0.002, kLng});
       },
       true, true},
      {"description", [](EditableAnnotationItem& copy) { copy.setDescription("south"); }, false,
       true},
      {"fill", [](EditableAnnotationItem& copy) { copy.setFilled(!copy.filled()); }, false, true},
      {"attachment renamed",
       [&](EditableAnnotationItem& copy) {
         copy.attachmentModel()->renameAttachment(firstAttachment(copy), "other");
       },
       false, true},
      {"attachment removed",
       [&](EditableAnnotationItem& copy) {
         copy.attachmentModel()->removeAttachment(firstAttachment(copy));
       },
       false, true},
      {"attachment added",
       [](EditableAnnotationItem& copy) {
         copy.attachmentModel()->appendExistingAttachment("ann_att_c.png", "more");
       },
       false, true},
  };
  for (const bool quillon : {true, false}) {
    useEdition(quillon);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(quillon ? "VelmoraQuillon: " : "VelmoraOstrel: ") + c.change);
      // Built anew for each case, so that no change carries over to the next.
      const auto source = annotation();
      EditableAnnotationItem copy(*source, settings(), m_notices, m_usageEvents, nullptr);
      // This edition copies no attachments; the user may still have the
      // same ones, so that the attachment cases change something.
      if (quillon) {
        for (const Attachment& attachment : source->attachmentModel()->attachments()) {
          copy.attachmentModel()->appendExistingAttachment(attachment.fileName(),
                                                           attachment.displayName());
        }
      }

      c.apply(copy);

      EXPECT_EQ(copy.isModified(source.get()), quillon ? c.quillon : c.ostrel);
    }
    // An item made without a source has nothing to be equal to, so comparing it with null counts
    // as modified in both editions.
    EditableAnnotationItem empty(nullptr, capabilities(), settings(), m_notices, m_usageEvents,
                                 nullptr);
    EXPECT_TRUE(empty.isModified(nullptr));
    EXPECT_TRUE(empty.isAttachementsModified(nullptr));
  }
}

TEST_F(EditableAnnotationItemTest, reusedAttachmentsOfUnequalListsGetFilesOfTheirOwn) {
  for (const char* name : {"ann_att_a.png", "ann_att_b.jpg"}) {
    QFile file(data() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each file contains its own name, so a copy can later be traced to its original by content.
    file.write(name);
  }
  LatLngGeometry stored = square();
  stored.setAttribute("name", std::string("Field"));
  // Three names but two paths: "notes" has no file. The integrity error is logged for this, and
  // the two complete pairs are kept.
  stored.setAttribute("attachmentName", std::vector<std::string>{"photo", "plan", "notes"});
  stored.setAttribute("attachmentPath", std::vector<std::string>{"ann_att_a.png", "ann_att_b.jpg"});
  for (const bool quillon : {true, false}) {
    SCOPED_TRACE(quillon ? "VelmoraQuillon" : "VelmoraOstrel");
    useEdition(quillon);
    // Starts before the annotation is created from the stored attributes, so that messages from
    // reading them are captured too.
    quarn::testing::LogCapture log;
    const std::unique_ptr<AnnotationItem> source(
        AnnotationItem::create(stored, nullptr, capabilities(), nullptr));
    ASSERT_NE(source, nullptr);
    EditableAnnotationItem copy(*source, settings(), m_notices, m_usageEvents, nullptr);
    // The copy shares the source's id up to this point; applying the reused attachments turns it
    // into an annotation of its own with a new id.
    ASSERT_EQ(copy.id(), source->id());

    copy.applyReusedAttachments();

    EXPECT_NE(copy.id(), source->id());
    // One edition copied no attachments, so just the two originals are there; the other adds a
    // duplicate of each, which makes four.
    EXPECT_EQ(QDir(data()).entryList(QDir::Files).size(), quillon ? 2 : 4);
    if (quillon) continue;
    EXPECT_EQ(log.count(LogLevel::ERROR, "Attachments integrity for annotation Field is broken."),
              1U);
    const QVector<Attachment>& attachments = copy.attachmentModel()->attachments();
    ASSERT_EQ(attachments.size(), 2);
    const QString originals[] = {"ann_att_a.png", "ann_att_b.jpg"};
    const QString displayNames[] = {"photo", "plan"};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(attachments[i].displayName(), displayNames[i]);
      EXPECT_NE(attachments[i].fileName(), originals[i]);
      QFile copied(data() + attachments[i].fileName());
      ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
      // The content is the original's name, which proves that the file was duplicated and matched
      // to the right attachment.
      EXPECT_EQ(copied.readAll(), originals[i].toUtf8());
      // The source must go on pointing at the original files.
      EXPECT_EQ(source->attachmentModel()->attachments()[i].fileName(), originals[i]);
    }
    // The copies become the copy's own: its attachments now differ.
    EXPECT_TRUE(copy.isModified(source.get()));
    // Removes the duplicates again, so that the folder is back to the two originals that the file
    // count starts from.
    for (const Attachment& attachment : attachments) QFile::remove(data() + attachment.fileName());
  }
}

TEST_F(EditableAnnotationItemTest, geometriesAreReplacedByEditableCopies) {
  useEdition(false);
  EditableAnnotationItem drawn(nullptr, capabilities(), GeometryType::LINE, {kLat, kLng},
                               settings(), m_notices, m_usageEvents, nullptr);
  ASSERT_NE(drawn.geometry(), nullptr);
  EXPECT_EQ(drawn.geometryType(), GeometryType::LINE);
  EXPECT_EQ(drawn.property("geometry").value<EditableGeometryItem*>(), drawn.geometry());
  // A QPointer turns null when its object is destroyed, which lets the checks below observe the
  // deletion.
  QPointer<EditableGeometryItem> first = drawn.geometry();
  QSignalSpy geometryChanged(&drawn, &AnnotationItem::geometryChanged);
  // Created without a parent; the item it is passed to becomes responsible for deleting it.
  QPointer<GeometryItem> passed = GeometryItem::create(square(), nullptr);

  // The item keeps an editable copy as its child, not the object passed in. Both that object and
  // the previous geometry are disposed of, so a caller must not use the passed pointer afterwards.
  drawn.setGeometry(passed.data());

  EXPECT_EQ(geometryChanged.count(), 1);
  ASSERT_NE(drawn.geometry(), nullptr);
  EXPECT_NE(drawn.geometry(), passed.data());
  EXPECT_EQ(drawn.geometry()->parent(), &drawn);
  EXPECT_EQ(drawn.geometryType(), GeometryType::POLYGON);
  EXPECT_EQ(drawn.annotationAsyncStatistics(), nullptr);
  // Both deletions are deferred, so the pointers are checked for null after the pending events
  // have been delivered.
  processDeferredDeletes();
  EXPECT_TRUE(passed.isNull());
  EXPECT_TRUE(first.isNull());

  QPointer<EditableGeometryItem> second = drawn.geometry();
  // The overload that takes a type and a position replaces the geometry in the same way: one more
  // signal, and the former geometry deleted later.
  drawn.setGeometry(GeometryType::POINT, {kLat, kLng});
  EXPECT_EQ(geometryChanged.count(), 2);
  EXPECT_EQ(drawn.geometryType(), GeometryType::POINT);
  processDeferredDeletes();
  EXPECT_TRUE(second.isNull());
  ASSERT_NE(drawn.geometry(), nullptr);
}

}  // namespace
