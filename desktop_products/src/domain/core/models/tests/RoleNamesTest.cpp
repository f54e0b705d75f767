// The role numbers and names of the list models, as the QML delegates bind
// them by name and the C++ callers by number: renumbering or renaming a role
// breaks a binding without any error, so every model's whole table is pinned
// here.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>

#include "domain/core/models/AbstractLayerItemModel.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/CustomIndexModel.h"
#include "domain/core/models/LayersListModel.h"
#include "testing/QtPrinters.h"
#include "testing/RoleRows.h"

namespace {

using Names = QHash<int, QByteArray>;

// Gives back a function that builds the model, so a case's model is constructed when its row is
// compared, not when the table is set up. This general form needs a model that can be constructed
// from a single null argument.
template <typename Model>
std::function<Names()> namesOf() {
  // The temporary model is gone when the call ends, which is fine because roleNames() returns its
  // table by value.
  return [] { return Model(nullptr).roleNames(); };
}

// LayersListModel takes capabilities before its parent, so the general form does not compile for
// it. Default-constructed capabilities are passed here. The specialization has to stand before its
// first use in the table below.
template <>
std::function<Names()> namesOf<LayersListModel>() {
  return [] { return LayersListModel(edition::Capabilities(), nullptr).roleNames(); };
}

// Takes `names` by value, so kLayerRoles itself stays unchanged when a derived table is built from
// it. Where both hold the same number, the entry from `more` wins.
Names plus(Names names, const Names& more) {
  names.insert(more);
  return names;
}

// The roles shared by the layer models, counted from Qt::UserRole (256): 259, the display name, is
// UserRole + 3. The tables built on it go on at 263, with 262 unnamed in both.
const Names kLayerRoles = {
    {258, "id"}, {259, "displayName"}, {260, "layerType"}, {261, "dataItemAvailable"}};

}  // namespace

// Whole tables are compared, so a role that was added, dropped, renumbered or renamed fails here.
// A new role needs its row in the table below.
TEST(ModelRoleNames, everyModelNamesItsRolesAsTheViewsBindThem) {
  const struct {
    const char* model;
    std::function<Names()> names;
    Names expected;
  } cases[] = {
      {"AbstractLayerItemModel", namesOf<AbstractLayerItemModel>(), kLayerRoles},
      // 266 repeats the base's "layerType" (260) with the same value.
      {"LayersListModel", namesOf<LayersListModel>(),
       plus(kLayerRoles, {{263, "isProcessing"},
                          {264, "mapImageData"},
                          {265, "imageLayerType"},
                          {266, "layerType"},
                          {267, "colorMapData"},
                          {268, "bounds"},
                          {269, "sourceLayerMapImageData"},
                          {270, "annotationModel"},
                          {271, "annotationsVisible"},
                          {272, "hasShaderEffect"}})},
      {"BoundaryModel", namesOf<BoundaryModel>(),
       plus(kLayerRoles, {{263, "geometry"},
                          {264, "polygons"},
                          {265, "boundaryItem"},
                          {266, "isGeometryEditingSupported"},
                          {267, "visualType"},
                          {268, "isChecked"}})},
      // 260, the description, is answered but not named.
      {"AnnotationModel",
       namesOf<AnnotationModel>(),
       {{257, "id"},
        {258, "labelText"},
        {259, "displayName"},
        {261, "location"},
        {262, "geometry"},
        {263, "geoPoints"},
        {264, "polygons"},
        {265, "type"},
        {266, "isFilled"},
        {267, "color"},
        {268, "thumbnail"},
        {269, "numberOfAttachments"},
        {270, "geometryIsBeingEdited"},
        {271, "imageLayerType"},
        {272, "annotationAsyncStatistics"},
        {273, "isEligibleForStatistics"},
        {274, "isEditGeometrySupported"},
        {275, "visualGeometryType"},
        {276, "isVisible"}}},
      {"AttachmentModel",
       namesOf<AttachmentModel>(),
       {{257, "id"},
        {258, "displayName"},
        {259, "attachmentFileUrl"},
        {260, "attachmentType"},
        {261, "attachmentFileExists"}}},
      {"CheckableItemModel",
       namesOf<CheckableItemModel>(),
       {{257, "name"}, {258, "checked"}, {259, "itemReference"}, {260, "enabled"}}},
      {"CustomIndexModel",
       namesOf<CustomIndexModel>(),
       {{257, "name"}, {258, "formula"}, {259, "id"}}},
  };
  // A mismatch does not stop the loop, so one run reports the differing tables together, with the
  // model's name beside each.
  for (const auto& c : cases) EXPECT_EQ(roleRows(c.names()), roleRows(c.expected)) << c.model;
}
