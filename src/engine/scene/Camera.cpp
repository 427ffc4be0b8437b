/*
 * Takes a camera's size from its template; without one, the default view stays.
 */
#include "engine/scene/Camera.h"

namespace market {

REGISTER_COMPONENT(Camera);

void Camera::Configure(const Attributes& attributes) {
  if (float size = 0; attributes.Read("size", size)) _size = size;
}

}  // namespace market
