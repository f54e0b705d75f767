#pragma once

// A stored project made by the test, records in the real store and files in
// the Data and Log folders, with the tools that check them from outside:
// `find` for what is there and `du -b` for sizes.
//
// Project P ("Harbour survey", farm "North"):
//   layer 1: img_a.tif (with .aux.xml and .ovr), ann_1.geojson, zones grid
//            grid_1.zip; the annotations name photo.png (image), notes.docx
//            (unsupported), gone.jpg and gone.txt (missing), an absolute path
//            and "../sentinel.png" (both outside the Data folder);
//   layer 2: img_a.tif again, ann_2.geojson naming photo2.jpg, its lists of
//            unequal length;
//   layer 3: img_missing.tif, not on disk;
//   boundary bdr_b.geojson, snapshot, logs "<P>_logfile.log" and "<P>_2.log".
// Project Q has img_q.tif and its own log; the application log and a
// sentinel beside the Data folder belong to no project.

#include <gdal.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStringList>

#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/storage/Boundary.h"
#include "domain/storage/GroupRecords.h"

namespace projectService::testing {

struct Attachments {
  QStringList names;
  QStringList paths;
};

class StoredProjectTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    GDALAllRegister();
  }

  QString data() const { return folders().dataFolder(); }
  QString logs() const { return folders().logFolder(); }
  QString sentinel() const { return storage() + "/sentinel.png"; }

  static void writeFile(const QString& path, int bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
  }
  // An annotation file of one point per entry, named by hand as the
  // application writes them: text lists of attachment names and paths.
  static void writeAnnotations(const QString& path, const std::vector<Attachments>& features) {
    QJsonArray list;
    for (const Attachments& feature : features) {
      list.append(QJsonObject{
          {"type", "Feature"},
          {"geometry", QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{8.5, 47.4}}}},
          {"properties",
           QJsonObject{{"name", "marker"},
                       {"attachmentName", QJsonArray::fromStringList(feature.names)},
                       {"attachmentPath", QJsonArray::fromStringList(feature.paths)}}}});
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", list}}).toJson());
  }

  QUuid storeLayer(const QString& fileName, const QString& annotationFileName,
                   const QString& zonesGrid = {}) {
    data::storage::Layer layer;
    layer.setId(QUuid::createUuid());
    layer.setName(fileName);
    layer.setType(application::LayerType::IMAGE);
    layer.setFileName(fileName);
    layer.setAnnotationFileName(annotationFileName);
    layer.targetedOperationsSettings().setZonesGridFileName(zonesGrid);
    EXPECT_TRUE(store().saveLayer(layer));
    return layer.getId();
  }
  QUuid storeBoundary(const QString& fileName) {
    const data::storage::Boundary boundary(QUuid::createUuid(), "Field", fileName, nullptr);
    EXPECT_TRUE(store().saveBoundary(boundary));
    return boundary.getId();
  }
  QString storeProject(const QString& name, const QVector<QUuid>& layers,
                       const QVector<QUuid>& boundaries, const QUuid& farm = {}) {
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName(name);
    for (const QUuid& id : layers) project.addLayer(id);
    for (const QUuid& id : boundaries) project.addBoundary(id);
    project.setFarm(farm);
    EXPECT_TRUE(store().saveProject(project));
    return project.getId().toString(QUuid::WithoutBraces);
  }

  void makeProjects() {
    for (const char* name :
         {"img_a.tif", "img_a.tif.aux.xml", "img_a.tif.ovr", "grid_1.zip", "photo.png",
          "notes.docx", "photo2.jpg", "bdr_b.geojson", "img_q.tif"}) {
      writeFile(data() + name, 100 + 37 * QString(name).size());
    }
    writeFile(sentinel(), 5);
    writeAnnotations(data() + "ann_1.geojson",
                     {{{"Photo", "Notes"}, {"photo.png", "notes.docx"}},
                      {{"Gone", "Gone text", "Outside", "Up"},
                       {"gone.jpg", "gone.txt", sentinel(), "../sentinel.png"}}});
    writeAnnotations(data() + "ann_2.geojson", {{{"Second", "Unpaired"}, {"photo2.jpg"}}});

    data::storage::Farm farm;
    farm.setId(QUuid::createUuid());
    farm.setName("North");
    ASSERT_TRUE(store().saveFarm(farm));
    m_layers = {storeLayer("img_a.tif", "ann_1.geojson", "grid_1.zip"),
                storeLayer("img_a.tif", "ann_2.geojson"), storeLayer("img_missing.tif", "")};
    m_boundary = storeBoundary("bdr_b.geojson");
    m_project = storeProject("Harbour survey", m_layers, {m_boundary}, farm.getId());
    m_other = storeProject("Other", {storeLayer("img_q.tif", "")}, {});

    writeFile(data() + application::paths::snapshotFileName(m_project), 300);
    for (const QString& name : {m_project + "_logfile.log", m_project + "_2.log",
                                m_other + "_logfile.log", QString("applicationLog.log")}) {
      writeFile(logs() + name, 20);
    }
  }

  QString snapshot() const { return application::paths::snapshotFileName(m_project); }
  QString layer(int index) const { return m_layers.at(index).toString(QUuid::WithoutBraces); }

  // The regular files below `folder`, relative to it.
  static QSet<QString> find(const QString& folder) { return find(folder, QStringList()); }
  // Those of them with one of `names` (patterns of find's -name).
  static QSet<QString> find(const QString& folder, const QSet<QString>& names) {
    return names.isEmpty() ? QSet<QString>()
                           : find(folder, QStringList(names.begin(), names.end()));
  }
  static QSet<QString> find(const QString& folder, const QStringList& names) {
    QStringList arguments{folder, "-type", "f"};
    if (!names.isEmpty()) {
      arguments << "(";
      for (const QString& name : names) arguments << "-name" << name << "-o";
      arguments.last() = ")";
    }
    arguments << "-printf"
              << "%P\\n";
    const QByteArray out = run("find", arguments);
    QSet<QString> found;
    for (const QByteArray& line : out.split('\n')) {
      if (!line.isEmpty()) found << QString::fromUtf8(line);
    }
    return found;
  }
  // The bytes of the named files of `folder`, counted once each.
  static qint64 du(const QString& folder, const QSet<QString>& names) {
    if (names.isEmpty()) return 0;
    QStringList arguments{"-b", "-c"};
    for (const QString& name : names) arguments << folder + name;
    const QList<QByteArray> lines = run("du", arguments).trimmed().split('\n');
    return lines.last().split('\t').first().toLongLong();
  }

  QString m_project;
  QString m_other;
  QVector<QUuid> m_layers;
  QUuid m_boundary;

 private:
  static QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
  }
};

}  // namespace projectService::testing
