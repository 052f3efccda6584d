#pragma once
#include <cstdint>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "scene/vector3.h"

namespace qv {

// Faces are nearly always triangles or quadrilaterals: their corners live inside the face, so a
// mesh of a million faces does not take two million small allocations.
using IndexList = boost::container::small_vector<int32_t, 4>;
using UvList = boost::container::small_vector<TexCoord, 4>;

struct Face {
  int32_t m_material = 0;
  Vector3 m_normal{0, 0, 1};
  IndexList m_indices;  // vertex indices in winding order
  UvList m_uvs;         // empty, or one per index

  Face() = default;
  Face(const Face&) = default;
  Face& operator=(const Face&) = default;
  // Inline corner lists move without throwing; saying so lets growing face arrays move.
  Face(Face&&) noexcept = default;
  Face& operator=(Face&&) noexcept = default;

  void Serialize(Archive& ar);
};

}  // namespace qv
