// Where a sound comes from: the listener is on the camera that draws the screen, so a horn to the
// camera's left is louder in the left channel, whichever way the camera faces; and farther is quieter.

#include <glm/gtc/quaternion.hpp>

#include "SoundWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace {

class Placement : public SoundWorld {
 protected:
  // A looping horn at `where`, heard for half a second by a camera at the origin turned by `yaw`.
  listening::Mix hear(float yaw, const glm::vec3& where) {
    engine::SceneObject& eye = world.createObject("camera");
    eye.transform().setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    eye.add<render::Camera>();
    engine::SceneObject& horn = world.createObject("horn");
    horn.transform().setPosition(where);
    auto& source = horn.add<audio::AudioSource>();
    source.clip = "horn-deep";
    source.loop = true;
    mix.stereo.clear();
    play(0.5);
    world.destroyNow(eye);
    world.destroyNow(horn);
    return mix;
  }
};

TEST_F(Placement, ASourceToTheLeftIsLouderOnTheLeft) {
  struct Case {
    const char* what;
    float yaw;
    glm::vec3 where;
    bool left;
  };
  // Facing +z the left is -x; turned 90 degrees (+z carried toward +x) it is +z.
  const Case cases[] = {{"facing ahead, source on the left", 0.0f, {-6.0f, 0.0f, 0.0f}, true},
                        {"facing ahead, source on the right", 0.0f, {6.0f, 0.0f, 0.0f}, false},
                        {"turned, source on the left", 90.0f, {0.0f, 0.0f, 6.0f}, true},
                        {"turned, source on the right", 90.0f, {0.0f, 0.0f, -6.0f}, false}};
  for (const Case& c : cases) {
    const listening::Mix heard = hear(c.yaw, c.where);
    const double left = heard.rms(0.1, 0.4, 0);
    const double right = heard.rms(0.1, 0.4, 1);
    EXPECT_GT(c.left ? left : right, 1.5 * (c.left ? right : left)) << c.what;
  }
}

TEST_F(Placement, AFartherSourceIsQuieter) {
  const double near = hear(0.0f, {0.0f, 0.0f, 6.0f}).rms(0.1, 0.4);
  const double far = hear(0.0f, {0.0f, 0.0f, 48.0f}).rms(0.1, 0.4);
  EXPECT_LT(far, near / 3.0);
}

}  // namespace
