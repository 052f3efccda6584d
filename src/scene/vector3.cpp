#include "scene/vector3.h"

#include "scene/archive.h"

namespace qv {

void Vector3::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteFloat(x);
    ar.WriteFloat(y);
    ar.WriteFloat(z);
  } else {
    x = ar.ReadFloat();
    y = ar.ReadFloat();
    z = ar.ReadFloat();
  }
}

void TexCoord::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteFloat(u);
    ar.WriteFloat(v);
  } else {
    u = ar.ReadFloat();
    v = ar.ReadFloat();
  }
}

}  // namespace qv
