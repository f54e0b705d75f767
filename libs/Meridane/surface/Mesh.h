#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarn::surface {

// A triangle mesh over the ground. Faces are stored with their smallest
// vertex id first and counter-clockwise in x-y; neighbour i is the face
// across the side opposite vertex i, 0 on the border (no face has id 0).
// Not synchronised.
template <typename VertexPayload, typename FacePayload>
class Mesh {
 public:
  using Triple = std::array<std::uint64_t, 3>;

  struct Vertex {
    std::uint64_t id = 0;
    std::vector<std::uint64_t> faces;  // ascending
    VertexPayload payload;
  };

  struct Face {
    std::uint64_t id = 0;
    Triple vertices{};
    Triple neighbors{};
    FacePayload payload;
  };

  Mesh() = default;
  Mesh(const Mesh&) = default;
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(const Mesh&) = default;
  Mesh& operator=(Mesh&&) noexcept = default;
  virtual ~Mesh() = default;

  std::uint64_t addVertex(const VertexPayload& payload) {
    const std::uint64_t id = m_vertices.size();
    m_vertices.push_back(Vertex{id, {}, payload});
    return id;
  }

  // Adds the triangle over three vertex ids (in any order), or merges
  // `payload` into the face already over them. Ids are trusted.
  std::uint64_t addFace(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                        const FacePayload& payload) {
    const Triple triple = normalise(a, b, c);
    const auto existing = m_faceIndex.find(triple);
    if (existing != m_faceIndex.end()) {
      m_faces.at(existing->second).payload.merge(payload);
      return existing->second;
    }
    const std::uint64_t id = m_nextFaceId++;
    m_faceIndex.emplace(triple, id);
    m_faces.emplace(id, Face{id, triple, {0, 0, 0}, payload});
    for (const std::uint64_t vertex : triple) m_vertices[vertex].faces.push_back(id);
    updateNeighbors(id);
    for (const std::uint64_t neighbor : m_faces.at(id).neighbors) {
      if (neighbor != 0) updateNeighbors(neighbor);
    }
    return id;
  }

  // Takes the face out of the mesh and returns it. Its neighbours keep its
  // id until a face added across their sides replaces it. Throws
  // std::out_of_range for an unknown face.
  Face removeFace(std::uint64_t faceId) {
    const auto found = m_faces.find(faceId);
    if (found == m_faces.end()) throw std::out_of_range("Mesh::removeFace - unknown face");
    Face face = std::move(found->second);
    m_faces.erase(found);
    m_faceIndex.erase(face.vertices);
    for (const std::uint64_t vertex : face.vertices) {
      std::vector<std::uint64_t>& faces = m_vertices[vertex].faces;
      const auto position = std::lower_bound(faces.begin(), faces.end(), faceId);
      if (position != faces.end() && *position == faceId) faces.erase(position);
    }
    return face;
  }

  // The lowest face other than `faceId` that uses both vertices, or 0.
  std::uint64_t adjacentFace(std::uint64_t faceId, std::uint64_t vertexA,
                             std::uint64_t vertexB) const {
    const std::vector<std::uint64_t>& first = m_vertices[vertexA].faces;
    const std::vector<std::uint64_t>& second = m_vertices[vertexB].faces;
    auto i = first.begin();
    auto j = second.begin();
    while (i != first.end() && j != second.end()) {
      if (*i < *j) {
        ++i;
      } else if (*j < *i) {
        ++j;
      } else {
        if (*i != faceId) return *i;
        ++i;
        ++j;
      }
    }
    return 0;
  }

  std::vector<Vertex>& vertices() { return m_vertices; }
  const std::vector<Vertex>& vertices() const { return m_vertices; }
  std::map<std::uint64_t, Face>& faces() { return m_faces; }
  const std::map<std::uint64_t, Face>& faces() const { return m_faces; }
  const std::map<Triple, std::uint64_t>& faceIndex() const { return m_faceIndex; }
  std::uint64_t nextFaceId() const { return m_nextFaceId; }

 private:
  // Smallest id first, then counter-clockwise in x-y; collinear (or
  // non-finite) corners keep the sorted order.
  Triple normalise(std::uint64_t a, std::uint64_t b, std::uint64_t c) const {
    if (c < b) std::swap(b, c);
    if (b < a) std::swap(a, b);
    const auto& p1 = m_vertices[a].payload.position;
    const auto& p2 = m_vertices[b].payload.position;
    const auto& p3 = m_vertices[c].payload.position;
    const double cross =
        (p2.x() - p1.x()) * (p3.y() - p1.y()) - (p2.y() - p1.y()) * (p3.x() - p1.x());
    if (!(cross >= 0.0)) std::swap(b, c);
    return {a, b, c};
  }

  void updateNeighbors(std::uint64_t faceId) {
    Face& face = m_faces.at(faceId);
    const auto [a, b, c] = face.vertices;
    face.neighbors = {adjacentFace(faceId, b, c), adjacentFace(faceId, c, a),
                      adjacentFace(faceId, a, b)};
  }

  std::vector<Vertex> m_vertices;
  std::map<std::uint64_t, Face> m_faces;
  std::map<Triple, std::uint64_t> m_faceIndex;
  std::uint64_t m_nextFaceId = 1;
};

}  // namespace quarn::surface
