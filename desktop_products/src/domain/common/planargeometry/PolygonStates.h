#pragma once

#include <QFlags>

namespace data::geometry {

// What changed in a polygon at its last conversion from geographic
// coordinates, so that its users redo only the work the change needs.
class PolygonChangeStates {
 public:
  enum State {
    OuterPathChanged = 1,  // the outer ring is new or its point count changed
    OuterPathMoved = 2,    // the outer ring's points moved, their count kept
    HolesChanged = 4,      // holes added or removed, or a hole's point count changed
    HoleMoved = 8,         // the points of hole holeIndex() moved, their count kept
  };
  Q_DECLARE_FLAGS(States, State)

  // Any flag of mask; an empty mask is never set.
  bool isSet(States mask) const { return (m_states & mask) != 0; }
  void set(State state, bool on) { m_states.setFlag(state, on); }
  // The whole polygon moved: outer ring and holes.
  bool allPositionChanged() const {
    return m_states.testFlag(OuterPathMoved) && m_states.testFlag(HoleMoved);
  }
  // -1 when the whole polygon moved, else the hole last stored.
  int holeIndex() const { return allPositionChanged() ? -1 : m_holeIndex; }
  void setHoleIndex(int index) { m_holeIndex = index; }

 private:
  int m_holeIndex = -1;
  States m_states;
};

// What is invalid in a polygon, as the intersection validator found it.
class PolygonValidStates {
 public:
  enum State {
    OuterPathInvalid = 1,  // the outer ring crosses itself, another ring or another polygon
    HoleInvalid = 2,       // hole holeIndex() is invalid
    PolygonInvalid = 4,    // the polygon, moved as a whole, is invalid
  };
  Q_DECLARE_FLAGS(States, State)

  bool isSet(States mask) const { return (m_states & mask) != 0; }
  void set(State state, bool on) { m_states.setFlag(state, on); }
  int holeIndex() const { return m_holeIndex; }
  void setHoleIndex(int index) { m_holeIndex = index; }
  bool isValid() const { return m_states == 0; }

 private:
  int m_holeIndex = -1;
  States m_states;
};

}  // namespace data::geometry

Q_DECLARE_OPERATORS_FOR_FLAGS(data::geometry::PolygonChangeStates::States)
Q_DECLARE_OPERATORS_FOR_FLAGS(data::geometry::PolygonValidStates::States)
