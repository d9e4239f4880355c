#pragma once
// Lets a camera draw light flares. Headless it only marks the camera; the window draws the flares
// of the cameras that carry one.

#include "platform/engine/Component.h"

namespace render {

class FlareLayer : public engine::Component {};

}  // namespace render
