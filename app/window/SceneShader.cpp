/*
 * Builds one shader program and feeds its uniforms at two rates: setView() once per view for
 * camera, sun, fog and shadow map, setDraw() before each mesh for its transform and look. Uniforms
 * belong to the program and keep their values, so a draw sees whatever was set last. init() comes
 * first, and the program must be in use whenever either setter runs. The kind given to setDraw()
 * picks the branch the fragment shader takes.
 */
#include "app/window/SceneShader.h"

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

// Positions times uSize give metres in the object's own axes, which keeps pictures from stretching
// with the shape. The shadow position is passed on without a divide by w, so the shadow matrix
// must be one that leaves w at 1, as an orthographic view does.
constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
uniform vec3 uSize;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec4 vColour;
out vec2 vUv;
out vec3 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vLocal = aPosition * uSize;
  vLocalNormal = aNormal;
  vColour = aColour;
  vUv = aUv;
  vShadow = (uShadowMatrix * world).xyz;
  gl_Position = uViewProjection * world;
}
)";

// Dividing a picture by its mean keeps the surface's average near the material's colour, so no
// channel of the mean may be 0. On a road of size (8, 1, 40) with a tile of 5, the point x -4, z
// 20 reads the picture at (0, 4). Fog grows with the square of distance: about 53% at half of
// uFogDistance and 95% at the full distance. Four shadow samples half a texel off centre are
// averaged to soften the edge. Unlit draws skip both light and fog.
constexpr const char* fragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec4 vColour;
in vec2 vUv;
in vec3 vShadow;
uniform vec4 uColour;
uniform int uKind;  // 0 unlit, 1 lit, 2 pictured, 3 road, 4 glow, 5 decal
uniform vec3 uSize;
uniform sampler2D uPicture;
uniform vec3 uPictureMean;
uniform float uTile;
uniform sampler2D uReflection;
uniform int uHasReflection;
uniform vec2 uViewport;
uniform vec3 uToSun, uSunColour, uAmbientAbove, uAmbientBelow, uFogColour, uEye;
uniform float uFogDistance;
uniform sampler2DShadow uShadow;
uniform int uHasShadow;
uniform float uShadowTexel;
out vec4 fragColour;

// Where the picture lies: a road across its width and along its longer side; any other surface
// on the plane its face mostly faces, the top in world metres so neighbouring pieces line up.
vec2 surfaceUv() {
  if (uKind == 3) {
    bool alongZ = uSize.z >= uSize.x;
    float across = alongZ ? vLocal.x / uSize.x : vLocal.z / uSize.z;
    return vec2(across + 0.5, (alongZ ? vLocal.z : vLocal.x) / uTile);
  }
  vec3 n = abs(vLocalNormal);
  if (n.y >= n.x && n.y >= n.z) return vWorld.xz / uTile;
  if (n.x >= n.z) return vLocal.zy / uTile;
  return vLocal.xy / uTile;
}

float sunlight() {
  if (uHasShadow == 0) return 1.0;
  if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = vec2((i & 1) == 0 ? -0.5 : 0.5, i < 2 ? -0.5 : 0.5) * uShadowTexel;
    lit += texture(uShadow, vec3(vShadow.xy + offset, vShadow.z - 0.0008));
  }
  // Fades out toward the map's edge, so its end is not a line on the ground.
  vec2 edge = min(vShadow.xy, 1.0 - vShadow.xy);
  return mix(1.0, lit * 0.25, smoothstep(0.0, 0.08, min(edge.x, edge.y)));
}

void main() {
  vec3 colour = uColour.rgb * vColour.rgb;
  float alpha = uColour.a * vColour.a;
  if (uKind == 2 || uKind == 3) colour *= texture(uPicture, surfaceUv()).rgb / uPictureMean;
  if (uKind == 5) {
    vec4 picture = texture(uPicture, vUv);
    colour *= picture.rgb;
    alpha *= picture.a;
  }
  float fog = 1.0 - exp(-3.0 * pow(distance(vWorld, uEye) / uFogDistance, 2.0));
  if (uKind == 4) {
    // A pad that shines in its colour: brightest at its rim, see-through in the middle.
    vec2 across = abs(vLocal.xz / max(uSize.xz, vec2(0.001))) * 2.0;
    float rim = smoothstep(0.7, 1.0, max(across.x, across.y));
    colour = colour * (1.2 + 0.8 * rim) + vec3(0.15 * rim);
    fragColour = vec4(mix(colour, uFogColour, fog), (0.35 + 0.55 * rim) * max(alpha, 0.6));
    return;
  }
  if (uKind != 0) {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uToSun), 0.0) * sunlight();
    vec3 sky = mix(uAmbientBelow, uAmbientAbove, 0.5 + 0.5 * n.y);
    // A little shine off the sun, for paint and glass.
    vec3 toEye = normalize(uEye - vWorld);
    float shine = pow(max(dot(n, normalize(uToSun + toEye)), 0.0), 40.0) * 0.15 * step(0.0, dot(n, uToSun));
    colour = colour * (sky + uSunColour * sun) + uSunColour * shine * sunlight();
  }
  // The reflection was drawn with this view's projection: it lines up with the screen position.
  if (uHasReflection == 1) colour = mix(colour, texture(uReflection, gl_FragCoord.xy / uViewport).rgb, 0.85);
  if (uKind != 0) colour = mix(colour, uFogColour, fog);
  fragColour = vec4(colour, alpha);
}
)";

}  // namespace

bool SceneShader::init(std::string& error) {
  if (!program_.build("scene", vertexSource, fragmentSource, error)) return false;
  program_.find({{&uModel_, "uModel"},
                 {&uViewProjection_, "uViewProjection"},
                 {&uNormalMatrix_, "uNormalMatrix"},
                 {&uColour_, "uColour"},
                 {&uKind_, "uKind"},
                 {&uSize_, "uSize"},
                 {&uPicture_, "uPicture"},
                 {&uPictureMean_, "uPictureMean"},
                 {&uTile_, "uTile"},
                 {&uReflection_, "uReflection"},
                 {&uHasReflection_, "uHasReflection"},
                 {&uViewport_, "uViewport"},
                 {&uToSun_, "uToSun"},
                 {&uSunColour_, "uSunColour"},
                 {&uAmbientAbove_, "uAmbientAbove"},
                 {&uAmbientBelow_, "uAmbientBelow"},
                 {&uFogColour_, "uFogColour"},
                 {&uFogDistance_, "uFogDistance"},
                 {&uEye_, "uEye"},
                 {&uShadowMatrix_, "uShadowMatrix"},
                 {&uShadow_, "uShadow"},
                 {&uHasShadow_, "uHasShadow"},
                 {&uShadowTexel_, "uShadowTexel"}});
  // glUniform calls write to the program in use, so this has to come before the sampler units are
  // set.
  use();
  // Texture units: 0 the surface picture, 1 a reflection, 2 the shadow map.
  glUniform1i(uPicture_, 0);
  glUniform1i(uReflection_, 1);
  // The shadow map needs a unit of its own: OpenGL refuses a draw when samplers of different types
  // share one, even if the shader never reads them.
  glUniform1i(uShadow_, 2);
  // A mesh without colours per vertex draws in the material's colour alone.
  glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
  return true;
}

void SceneShader::setView(const glm::mat4& viewProjection, const glm::vec2& viewport,
                          const ViewLight& light) const {
  const SkyLook& look = light.look;
  // Fades the sun out around the horizon: no light at a height of -0.05 or below, half at 0.05,
  // full from 0.15 up.
  const glm::vec3 sun = look.sunColour * look.sunStrength * glm::smoothstep(-0.05f, 0.15f, look.toSun.y);
  const glm::vec3 above = look.ambientAbove(), below = look.ambientBelow();
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform2fv(uViewport_, 1, glm::value_ptr(viewport));
  glUniform3fv(uToSun_, 1, glm::value_ptr(look.toSun));
  glUniform3fv(uSunColour_, 1, glm::value_ptr(sun));
  glUniform3fv(uAmbientAbove_, 1, glm::value_ptr(above));
  glUniform3fv(uAmbientBelow_, 1, glm::value_ptr(below));
  glUniform3fv(uFogColour_, 1, glm::value_ptr(look.fogColour));
  glUniform1f(uFogDistance_, light.fogDistance);
  glUniform3fv(uEye_, 1, glm::value_ptr(light.eye));
  glUniformMatrix4fv(uShadowMatrix_, 1, GL_FALSE, glm::value_ptr(light.shadowMatrix));
  glUniform1i(uHasShadow_, light.shadowMap ? 1 : 0);
  // One texel in the map's 0 to 1 space, so a side of 2048 gives about 0.0005. A side of 0 gives 0
  // instead of a division by zero.
  glUniform1f(uShadowTexel_, light.shadowSide > 0 ? 1.0f / static_cast<float>(light.shadowSide) : 0.0f);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, light.shadowMap);
  // Unit 0 is made active again so that a later bind without a chosen unit does not replace the
  // shadow map.
  glActiveTexture(GL_TEXTURE0);
}

void SceneShader::setDraw(const glm::mat4& model, const DrawLook& look) const {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(uColour_, 1, glm::value_ptr(look.colour));
  // The enum's numbers are the ones the fragment shader compares uKind with, so both must change
  // together.
  glUniform1i(uKind_, static_cast<int>(look.kind));
  glUniform3fv(uSize_, 1, glm::value_ptr(look.size));
  // Without a picture, the texture, mean and tile of an earlier draw stay set. The pictured, road
  // and decal kinds sample regardless, so they need a picture, and the first two a tile other than
  // 0.
  if (look.picture) {
    glUniform3fv(uPictureMean_, 1, glm::value_ptr(look.pictureMean));
    glUniform1f(uTile_, look.tile);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, look.picture);
  }
  // Written on every draw, so a mirror's reflection does not carry over to the next mesh.
  glUniform1i(uHasReflection_, look.reflection ? 1 : 0);
  if (look.reflection) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, look.reflection);
    glActiveTexture(GL_TEXTURE0);
  }
}

}  // namespace app
