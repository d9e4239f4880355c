#pragma once
// Lets a camera draw lens flares. Headless it only marks the camera; the window draws the flares
// of the cameras that carry one.

#include "platform/engine/Component.h"

namespace engine {

class LensFlareLayer : public Component {};

}  // namespace engine
