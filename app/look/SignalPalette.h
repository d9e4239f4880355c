#pragma once
// The colours that tell the player something (target zones, goals, bays, guide arrows: materials
// that glow or are marked as signals) in the palette the player chose. The game's rules fix the
// colours themselves (a cargo zone is blue, and green while a piece is in it); the window draws them
// in their own colours, or, in the palette safe for red-green colour blindness, each family of hues in
// a colour that stays apart from the others for protanopia and deuteranopia as well: greens as yellow,
// yellows as sky blue, reds and oranges as a dark vermilion, blues as a deep blue, purples as a
// reddish purple. Greys and whites (gates, markings) stay as they are.

#include <glm/glm.hpp>

namespace app {

// `colour` as the window draws a signal of that colour (its alpha kept).
glm::vec4 signalColour(const glm::vec4& colour, bool safePalette);

}  // namespace app
