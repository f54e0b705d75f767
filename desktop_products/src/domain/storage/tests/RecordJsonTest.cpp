/*
 * Checks how storage records are turned into JSON and read back, down to the exact keys, text
 * forms and fallback values. Each write function takes a record and returns a QJsonObject, and its
 * partner builds a new record behind a shared pointer. The round trip tests run both halves
 * together. The writer and reader tests look at one half against literals, because an error made
 * alike on both sides would cancel out in a round trip. Sample records are built from a seed, so
 * the expected literals hold only for the seed used beside them.
 */
#include "domain/storage/RecordJson.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <cmath>
#include <functional>

#include "domain/storage/SerializerKeys.h"
#include "domain/storage/testing/SampleRecords.h"
#include "testing/QtPrinters.h"

namespace helpers::serializers {
namespace {

namespace storage = data::storage;
using storage::testing::sameRecord;

// Malformed text is reported as a non-fatal failure and the caller goes on with an empty object,
// so further failures of the same case may only follow from the first one.
QJsonObject parse(const char* text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return document.object();
}

// Record is deduced from the writer and the reader as well as from the record, so a mismatched
// pair such as farmToJson with jsonToClient does not compile.
template <typename Record>
void expectRoundTrip(const Record& record, QJsonObject (*write)(const Record&),
                     std::shared_ptr<Record> (*read)(const QJsonObject&)) {
  // through the text form, as the record files keep it
  const QByteArray text = QJsonDocument(write(record)).toJson();
  const std::shared_ptr<Record> back = read(QJsonDocument::fromJson(text).object());
  // The fatal form leaves this helper before a null pointer is dereferenced below; the calling
  // test still goes on with its next record.
  ASSERT_TRUE(back);
  EXPECT_TRUE(sameRecord(*back, record)) << text.toStdString();
  // QDateTime treats equal instants in different time specs as equal, so comparing dates cannot
  // show that the result is held in UTC.
  EXPECT_EQ(back->metaData().creationDate().timeSpec(), Qt::UTC);
  // The shared pointer owns the record. A QObject parent would be a second owner and could delete
  // it as well.
  EXPECT_EQ(back->parent(), nullptr);
}

TEST(RecordJson, everyRecordTypeComesBackEqual) {
  using namespace storage::testing;
  // The function pointers name the types, which lets the compiler pick the overloads and check
  // that both halves fit the sample.
  expectRoundTrip(*sampleProject(1), projectToJson, jsonToProject);
  expectRoundTrip(*sampleLayer(1), layerToJson, jsonToLayer);  // targeted operation
  expectRoundTrip(*sampleLayer(2), layerToJson, jsonToLayer);  // image
  storage::Layer unset;  // of kind INVALID: every field keeps its default
  // The writer puts 20 whatever the record holds, so the default version of -1 would come back
  // changed.
  unset.metaData().setVersion(20);
  expectRoundTrip(unset, layerToJson, jsonToLayer);
  expectRoundTrip(*sampleBoundary(1), boundaryToJson, jsonToBoundary);
  expectRoundTrip(*sampleIndexFormula(1), indexToJson, jsonToIndex);
  // For group records the second argument equals the number found under "layerType" in the JSON,
  // here 9 for a client.
  expectRoundTrip(*sampleGroup<storage::Client>(1, 9), clientToJson, jsonToClient);
  expectRoundTrip(*sampleGroup<storage::Company>(1, 8), companyToJson, jsonToCompany);
  expectRoundTrip(*sampleGroup<storage::CropType>(1, 10), cropTypeToJson, jsonToCropType);
  expectRoundTrip(*sampleGroup<storage::CropVariety>(1, 11), cropVarietyToJson, jsonToCropVariety);
  expectRoundTrip(*sampleGroup<storage::Farm>(1, 7), farmToJson, jsonToFarm);
}

// Every kind of record, not only layers, stores its kind under "layerType", next to the same
// version, date and uuid keys.
TEST(RecordJson, commonKeysAndKinds) {
  using namespace storage::testing;
  struct Case {
    QJsonObject object;
    int kind;
  };
  // every sample of seed 0 was created 2021-03-04T05:06:07Z and modified an hour later
  const Case cases[] = {
      {projectToJson(*sampleProject(0)), 4},
      {boundaryToJson(*sampleBoundary(0)), 2},
      {indexToJson(*sampleIndexFormula(0)), 5},
      {farmToJson(*sampleGroup<storage::Farm>(0, 7)), 7},
      {companyToJson(*sampleGroup<storage::Company>(0, 8)), 8},
      {clientToJson(*sampleGroup<storage::Client>(0, 9)), 9},
      {cropTypeToJson(*sampleGroup<storage::CropType>(0, 10)), 10},
      {cropVarietyToJson(*sampleGroup<storage::CropVariety>(0, 11)), 11},
      {layerToJson(*sampleLayer(0)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The fallback of -99 keeps a missing or non-numeric key from passing as kind 0, which is the
    // right value for the layer sample.
    EXPECT_EQ(c.object.value("layerType").toInt(-99), c.kind);
    EXPECT_EQ(c.object.value("version").toInt(), 20);
    EXPECT_EQ(c.object.value("creationDate").toString(), "2021-03-04T05:06:07Z");
    EXPECT_EQ(c.object.value("modificationDate").toString(), "2021-03-04T06:06:07Z");
    const QString id = c.object.value("uuid").toString();
    // 32 hexadecimal digits and 4 hyphens make 36 characters; the form with braces would have 38.
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(id, id.toLower());
  }
}

// The two directions treat the version differently. Writing replaces the record's 3 by 20, while
// reading keeps the number found, such as 7, and leaves -1 when the key is missing.
TEST(RecordJson, versionIsAlwaysTheCurrentOne) {
  storage::Farm farm;
  farm.metaData().setVersion(3);
  EXPECT_EQ(farmToJson(farm).value("version").toInt(), 20);
  EXPECT_EQ(jsonToFarm(QJsonObject())->metaData().getVersion(), -1);
  EXPECT_EQ(jsonToFarm(parse(R"({"version": 7})"))->metaData().getVersion(), 7);
}

TEST(RecordJson, projectWriterForms) {
  storage::Project project;
  project.setFieldSize(1.23456789);
  const QUuid id = storage::testing::sampleId(1);
  // The same id twice and then a null id: the writer must keep the order, the duplicate and the
  // empty place, giving three entries.
  project.addLayer(id);
  project.addLayer(id);
  project.addLayer(QUuid());
  const QJsonObject object = projectToJson(project);
  // Doubles are stored as text with six decimals, so 1.23456789 is rounded to 1.234568 and a round
  // trip is exact only for values that fit this form.
  EXPECT_EQ(object.value("fieldSize").toString(), "1.234568");
  for (const char* group : {"client", "company", "cropType", "cropVariety", "farm"}) {
    SCOPED_TRACE(group);
    // A missing key would give an empty text from toString too; isString proves that the key is
    // written even when no group is set.
    ASSERT_TRUE(object.value(group).isString());
    EXPECT_EQ(object.value(group).toString(), "");
  }
  EXPECT_EQ(object.value("uuid").toString(), "");
  const QJsonArray layers = object.value("layers").toArray();
  ASSERT_EQ(layers.size(), 3);
  EXPECT_EQ(layers[0], layers[1]);
  EXPECT_EQ(layers[2].toString(), "");
  EXPECT_TRUE(object.value("borders").toArray().isEmpty());
  // These keys must stay out of the project object altogether, not merely be empty.
  for (const char* unused : {"dataSync", "added", "removed", "exported", "docID", "channels"}) {
    EXPECT_FALSE(object.contains(unused)) << unused;
  }
}

// Damaged or unusual values never make the project reader fail here: it falls back field by field
// and still returns a record.
TEST(RecordJson, projectReaderEdgeCases) {
  const QUuid a = QUuid::fromString(QStringLiteral("6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b"));
  // Pairs an input with the checks for it. The lambdas take auto& and are turned into one
  // std::function type, so that they fit in one array.
  struct Case {
    const char* json;
    std::function<void(const storage::Project&)> check;
  };
  // A field size is accepted as a number or as numeric text; other text and other JSON types read
  // as 0.
  const Case cases[] = {
      {R"({"fieldSize": 12.5})", [](auto& p) { EXPECT_EQ(p.getFieldSize(), 12.5); }},
      {R"({"fieldSize": "12.5"})", [](auto& p) { EXPECT_EQ(p.getFieldSize(), 12.5); }},
      {R"({"fieldSize": "twelve"})", [](auto& p) { EXPECT_EQ(p.getFieldSize(), 0.0); }},
      {R"({"fieldSize": true})", [](auto& p) { EXPECT_EQ(p.getFieldSize(), 0.0); }},
      {R"({"client": "", "company": "", "cropType": "", "cropVariety": "", "farm": ""})",
       [](auto& p) {
         // An empty text stands for "no group" and becomes a null id, matching what the writer
         // produces for an unset group.
         EXPECT_TRUE(p.getClient().isNull());
         EXPECT_TRUE(p.getCompany().isNull());
         EXPECT_TRUE(p.getCropType().isNull());
         EXPECT_TRUE(p.getCropVariety().isNull());
         EXPECT_TRUE(p.getFarm().isNull());
       }},
      {R"({"layers": ["6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b", "6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b", ""],
           "borders": ["{6F3A1B2C-4D5E-4F60-8A9B-0C1D2E3F4A5B}", 17]})",
       [a](auto& p) {
         // The list is not cleaned up on reading: the duplicate stays, and the empty text keeps
         // its place as a null id.
         EXPECT_EQ(p.layers(), (QVector<QUuid>{a, a, QUuid()}));
         // Ids are also read in upper case and with braces. The number 17 is no id but still takes
         // up an entry, so positions do not shift.
         EXPECT_EQ(p.boundaries(), (QVector<QUuid>{a, QUuid()}));
       }},
      {R"({"uuid": "{6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b}", "farm": "6F3A1B2C-4D5E-4F60-8A9B-0C1D2E3F4A5B"})",
       [a](auto& p) {
         EXPECT_EQ(p.getId(), a);
         EXPECT_EQ(p.getFarm(), a);
       }},
      {R"({"uuid": "6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5"})",
       [](auto& p) { EXPECT_FALSE(p.isValid()); }},
      {R"({"uuid": 5, "numberOfAnnotations": 2.5})",
       [](auto& p) {
         // A uuid that is not text gives a null id, just like the one in the case before, which is
         // a digit short.
         EXPECT_FALSE(p.isValid());
         // QJsonValue::toInt does not round: 2.5 is no whole number, so the default of 0 is used.
         EXPECT_EQ(p.getNumberOfAnnotations(), 0);
       }},
      {R"({"creationDate": "2021-03-04T05:06:07+02:00", "modificationDate": "2021-03-04T03:06:07Z"})",
       [](auto& p) {
         // 05:06:07 at an offset of +02:00 is 03:06:07 in UTC, the same instant as the
         // modification date given with Z.
         const QDateTime expected(QDate(2021, 3, 4), QTime(3, 6, 7), Qt::UTC);
         EXPECT_EQ(p.metaData().creationDate(), expected);
         EXPECT_EQ(p.metaData().creationDate().timeSpec(), Qt::UTC);
         EXPECT_EQ(p.metaData().modificationDate(), expected);
       }},
      {R"({"name": 3, "description": null})",
       [](auto& p) {
         EXPECT_TRUE(p.getName().isEmpty());
         EXPECT_TRUE(p.getDescription().isEmpty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The shared pointer is a temporary that lives until the end of this statement, so a check
    // must not keep the reference it receives.
    c.check(*jsonToProject(parse(c.json)));
  }
}

// Covers both ways a date can be lacking: the creation date is present but unreadable, and the
// modification date is absent.
TEST(RecordJson, aMissingDateReadsAsTheTimeOfReading) {
  // The second of slack keeps the lower bound true even if the time taken by the reader has no
  // milliseconds.
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
  const auto formula = jsonToIndex(parse(R"({"creationDate": "yesterday"})"));
  EXPECT_GE(formula->metaData().creationDate(), before);
  EXPECT_GE(formula->metaData().modificationDate(), before);
  EXPECT_EQ(formula->metaData().modificationDate().timeSpec(), Qt::UTC);
}

TEST(RecordJson, layerWriterLeavesOutImageKeysOfOtherLayers) {
  const char* const imageKeys[] = {"imageType",        "colorMap",         "colorMapEqualizationMode",
                                   "colorMapOutOfBoundsMode", "colorMapMinValue", "colorMapMaxValue",
                                   "imageIndexName",   "imageIndexFormula"};
  for (const auto type : {application::LayerType::ZONATION, application::LayerType::BORDER}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Seed 2 gives an image layer. Changing only its type afterwards shows that the type decides
    // which keys are written, whatever else the layer holds.
    auto layer = storage::testing::sampleLayer(2);
    layer->setType(type);
    const QJsonObject object = layerToJson(*layer);
    for (const char* key : imageKeys) EXPECT_FALSE(object.contains(key)) << key;
    const auto back = jsonToLayer(object);
    // For these types the image fields keep the defaults of a new Layer, -1 and -2. They do not
    // become 0, as missing keys do in an image layer.
    EXPECT_EQ(static_cast<int>(back->getImageLayerType()), -1);
    EXPECT_EQ(static_cast<int>(back->getColorMode()), -2);
    EXPECT_TRUE(std::isnan(back->getColorMapMinMaxValue().first));
    EXPECT_TRUE(back->getImageIndexName().isEmpty());
    EXPECT_EQ(back->getType(), type);
  }
}

TEST(RecordJson, layerWriterOptionalKeys) {
  storage::Layer layer;
  layer.setType(application::LayerType::IMAGE);
  layer.setImageIndexFormula("(G-R)/(G+R)");  // a formula without an index name is not written
  QJsonObject object = layerToJson(layer);
  // Left out because there is nothing to store: the colour range is NaN, and the names and the
  // source layer id are empty.
  for (const char* key : {"colorMapMinValue", "colorMapMaxValue", "imageIndexName",
                          "imageIndexFormula", "annotationFileName", "sourceLayerUuid"}) {
    EXPECT_FALSE(object.contains(key)) << key;
  }
  // These keys are written even while the layer holds only defaults.
  for (const char* key : {"displayName", "fileName", "creationType", "annotationDisplayState",
                          "processingOptions", "satelliteOptions", "targetedOperationsSettings",
                          "imageType", "colorMap"}) {
    EXPECT_TRUE(object.contains(key)) << key;
  }

  layer.setType(static_cast<application::LayerType>(5));  // no such layer type
  object = layerToJson(layer);
  // A type without a matching kind is stored as -1 and read back as -1, so the 5 is lost.
  EXPECT_EQ(object.value("layerType").toInt(), -1);
  EXPECT_EQ(static_cast<int>(jsonToLayer(object)->getType()), -1);
}

TEST(RecordJson, targetedOperationsWriterForms) {
  const auto layer = storage::testing::sampleLayer(0);
  const QJsonObject settings = layerToJson(*layer).value("targetedOperationsSettings").toObject();
  EXPECT_EQ(settings.value("gridColorset").toString(), "RAINBOW");
  const QJsonObject grid = settings.value("gridSettings").toObject();
  // The cell count is a whole number in the record, yet it is written as text with six decimals
  // like the measurements around it.
  EXPECT_EQ(grid.value("cellCountXAndY").toString(), "12.000000");
  EXPECT_EQ(grid.value("rotation").toString(), "-12.250000");
  EXPECT_EQ(settings.value("flightParameters").toObject().value("sprayWidth").toString(),
            "4.250000");
  const QJsonArray rates = settings.value("prescriptionRates").toArray();
  ASSERT_EQ(rates.size(), 2);
  // The index is a JSON number while the rate beside it is text, so the two need different
  // accessors.
  EXPECT_EQ(rates[1].toObject().value("index").toInt(), 2);
  EXPECT_EQ(rates[1].toObject().value("rate").toString(), "0.125000");

  storage::TargetedOperationsSettings empty;
  // An unset colour set is written by its enumerator name; the key is not dropped.
  EXPECT_EQ(targetedOperationsToJson(empty).value("gridColorset").toString(), "INVALID");
}

TEST(RecordJson, layerReaderEdgeCases) {
  using application::ColorMode;
  struct Case {
    const char* json;
    std::function<void(const storage::Layer&)> check;
  };
  // The cell count rows show the limits of that field. "12.000000" and 7 are whole and are kept,
  // while "1e30" does not fit an int and 7.5 is not whole, so both read as 0.
  const Case cases[] = {
      {R"({})",
       [](auto& l) {
         // A missing "layerType" reads as 0, an image type, so the image fields are read as well
         // and their missing numbers also become 0 instead of the defaults of a new Layer.
         EXPECT_EQ(static_cast<int>(l.getType()), 0);
         EXPECT_EQ(static_cast<int>(l.getImageLayerType()), 0);
         EXPECT_EQ(static_cast<int>(l.getColorMode()), 0);
         EXPECT_EQ(static_cast<int>(l.getCreationType()), 0);
         EXPECT_EQ(l.targetedOperationsSettings().getGridColorset(), ColorMode::INVALID);
       }},
      {R"({"colorMapMinValue": "0.5"})",
       [](auto& l) {
         // The range is taken only as a pair; with the maximum missing, the valid minimum of 0.5
         // is dropped too.
         EXPECT_TRUE(std::isnan(l.getColorMapMinMaxValue().first));
         EXPECT_TRUE(std::isnan(l.getColorMapMinMaxValue().second));
       }},
      {R"({"colorMapMinValue": "0.5", "colorMapMaxValue": "1.250000"})",
       [](auto& l) {
         EXPECT_EQ(l.getColorMapMinMaxValue().first, 0.5);
         EXPECT_EQ(l.getColorMapMinMaxValue().second, 1.25);
       }},
      {R"({"layerType": 1, "colorMapMinValue": "0.5", "colorMapMaxValue": "1", "colorMap": 3})",
       [](auto& l) {
         // Type 1 is not an image type, so the range and colour map are ignored although they are
         // complete and readable.
         EXPECT_TRUE(std::isnan(l.getColorMapMinMaxValue().first));
         EXPECT_EQ(l.getColorMode(), ColorMode::INVALID);
       }},
      {R"({"colorMap": 9, "imageType": 7})",
       [](auto& l) {  // numbers are kept as read
         EXPECT_EQ(static_cast<int>(l.getColorMode()), 9);
         EXPECT_EQ(static_cast<int>(l.getImageLayerType()), 7);
       }},
      {R"({"targetedOperationsSettings": {"gridColorset": "RAINBOW"}})",
       [](auto& l) {
         EXPECT_EQ(l.targetedOperationsSettings().getGridColorset(), ColorMode::RAINBOW);
       }},
      {R"({"targetedOperationsSettings": {"gridColorset": "rainbow"}})",
       [](auto& l) {
         // Enumerator names are matched with regard to case, and an unmatched name gives INVALID.
         EXPECT_EQ(l.targetedOperationsSettings().getGridColorset(), ColorMode::INVALID);
       }},
      {R"({"targetedOperationsSettings": {"gridSettings": {"cellCountXAndY": "12.000000"}}})",
       [](auto& l) {
         EXPECT_EQ(l.targetedOperationsSettings().gridSettings().cellCountXAndY(), 12);
       }},
      {R"({"targetedOperationsSettings": {"gridSettings": {"cellCountXAndY": 7}}})",
       [](auto& l) { EXPECT_EQ(l.targetedOperationsSettings().gridSettings().cellCountXAndY(), 7); }},
      {R"({"targetedOperationsSettings": {"gridSettings": {"cellCountXAndY": "1e30"}}})",
       [](auto& l) { EXPECT_EQ(l.targetedOperationsSettings().gridSettings().cellCountXAndY(), 0); }},
      {R"({"targetedOperationsSettings": {"gridSettings": {"cellCountXAndY": 7.5}}})",
       [](auto& l) { EXPECT_EQ(l.targetedOperationsSettings().gridSettings().cellCountXAndY(), 0); }},
      {R"({"targetedOperationsSettings": {"prescriptionRates": []}})",
       [](auto& l) { EXPECT_TRUE(l.targetedOperationsSettings().getPrescriptionRates().isEmpty()); }},
      {R"({"targetedOperationsSettings": {"prescriptionRates": [{"rate": "2.5"}, 4]}})",
       [](auto& l) {
         const auto& rates = l.targetedOperationsSettings().getPrescriptionRates();
         // The entry 4 is no object but still yields a rate with default values, so the list keeps
         // its length of two.
         ASSERT_EQ(rates.size(), 2);
         EXPECT_EQ(rates[0].index(), 0);
         EXPECT_EQ(rates[0].rate(), 2.5);
         EXPECT_EQ(rates[1].rate(), 0.0);
       }},
      {R"({"processingOptions": [1, 2], "satelliteOptions": {"a": {"b": null}}})",
       [](auto& l) {
         // An array where an object is expected reads as an empty object.
         EXPECT_TRUE(l.getProcessingOptions().isEmpty());
         // The options are passed through as they stand, including a nested null.
         EXPECT_EQ(l.getSatelliteOptions(), (QJsonObject{{"a", QJsonObject{{"b", QJsonValue()}}}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    c.check(*jsonToLayer(parse(c.json)));
  }
}

// Readers return a record, not a null pointer, for an unrelated object. Callers have to ask
// isValid, which is false here because no id was read.
TEST(RecordJson, aForeignObjectGivesAnInvalidRecord) {
  const QJsonObject foreign = parse(R"({"something": "else"})");
  EXPECT_FALSE(jsonToProject(foreign)->isValid());
  EXPECT_FALSE(jsonToLayer(foreign)->isValid());
  EXPECT_FALSE(jsonToBoundary(foreign)->isValid());
  EXPECT_FALSE(jsonToCropVariety(foreign)->isValid());
}

TEST(SerializerKeys, tablesAndGroupKeys) {
  EXPECT_EQ(key(Project::NUMBER_OF_ANNOTATIONS), "numberOfAnnotations");
  EXPECT_EQ(key(DataItem::CREATION_DATE), "creationDate");
  EXPECT_EQ(key(Layer::TARGETED_OPERATIONS_SETTINGS), "targetedOperationsSettings");
  EXPECT_EQ(key(Annotation::VISUAL_TYPE), "visualType");
  EXPECT_EQ(key(TargetedOperationsSettings::ZONES_GRID_FILE_NAME), "zonesGridFileName");
  EXPECT_EQ(key(GridSettings::CELL_COUNT_X_AND_Y), "cellCountXAndY");
  EXPECT_EQ(key(FlightParameters::SPRAY_WIDTH), "sprayWidth");
  EXPECT_EQ(key(PrescriptionRate::RATE), "rate");
  // Values outside the enumeration, above or below, give a null key. The check for null is
  // stricter than one for an empty text.
  EXPECT_TRUE(key(static_cast<Project>(11)).isNull());
  EXPECT_TRUE(key(static_cast<PrescriptionRate>(-1)).isNull());
  EXPECT_EQ(customIndexFormulaKey(), "formula");

  const ProjectGroupKeys groups = projectGroupKeys();
  EXPECT_EQ(groups.size(), 5U);
  // NONE has no key of its own, so looking it up with at would throw.
  EXPECT_EQ(groups.count(application::ProjectGroupType::NONE), 0U);
  EXPECT_EQ(groups.at(application::ProjectGroupType::CROP_VARIETY), "cropVariety");
}

}  // namespace
}  // namespace helpers::serializers
