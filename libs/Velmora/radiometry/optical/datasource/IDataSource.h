#pragma once

namespace velmora::radiometry::optical::corrector {
class ICorrector;
}

namespace velmora::radiometry::optical::datasource {

// One input of a correction, offered to correctors by double dispatch. Immutable once built.
class IDataSource {
 public:
  virtual ~IDataSource() = default;
  // Calls the corrector's useData overload for this data source's own type.
  virtual void accept(corrector::ICorrector& corrector) const = 0;
};

}  // namespace velmora::radiometry::optical::datasource
