/*
 * Turns one pair of GLSL sources into a program per kind of draw and feeds each its uniforms.
 * setView() only stores the view and raises a counter; setDraw() picks the variant, builds it on
 * first use, sends it the stored view if its own counter differs, then sets what belongs to the
 * single draw. A program's counter and the shared one both start at 0, so setView() has to come
 * before the first setDraw(), or the view's uniforms are not sent. All of it needs a current
 * OpenGL context.
 */
#include "app/gldraw/SceneShader.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

// One program per kind of draw, with or without shadows and a reflection: the software renderer
// runs both sides of every branch, so each program holds only what its draws need.
constexpr const char* vertexSource = R"(layout(location = 0) in vec3 aPosition;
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
  // Looked up a little off the surface, so a face the sun grazes does not shadow itself.
  vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0)).xyz;
  gl_Position = uViewProjection * world;
}
)";

// KIND holds the number of a DrawLook::Kind, so the tests here and that enum must change together.
// Glow returns early, before sunlight and reflection; unlit skips both light and fog. Fog grows
// with the square of the distance: at half of uFogDistance it is 1 - 2^-1.075, about 0.53, and at
// the full distance 1 - 2^-4.3, about 0.95.
constexpr const char* fragmentSource = R"(in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec4 vColour;
in vec2 vUv;
in vec3 vShadow;
uniform vec4 uColour;
uniform vec3 uSize;
uniform sampler2D uPicture;
uniform vec3 uPictureScale;  // 1 / the picture's mean colour
uniform float uTile;
uniform sampler2D uReflection;
uniform vec2 uViewport;
uniform vec3 uToSun, uSunColour, uAmbientAbove, uAmbientBelow, uFogColour, uEye;
uniform float uFogDistance;
uniform sampler2DShadow uShadow;
out vec4 fragColour;

// Where the picture lies: a road across its width and along its longer side; any other surface
// on the plane its face mostly faces, the top in world metres so neighbouring pieces line up.
vec2 surfaceUv() {
#if KIND == 3
  {
    bool alongZ = uSize.z >= uSize.x;
    float across = alongZ ? vLocal.x / uSize.x : vLocal.z / uSize.z;
    return vec2(across + 0.5, (alongZ ? vLocal.z : vLocal.x) / uTile);
  }
#endif
  vec3 n = abs(vLocalNormal);
  if (n.y >= n.x && n.y >= n.z) return vWorld.xz / uTile;
  if (n.x >= n.z) return vLocal.zy / uTile;
  return vLocal.xy / uTile;
}

float sunlight() {
#if SHADOW == 0
  return 1.0;
#else
  // One filtered look-up: the sampler blends the answers of four texels. Outside the map, and
  // fading toward its edge so its end is no line on the ground, the sun shines.
  vec3 at = clamp(vShadow, 0.0, 1.0);
  float lit = texture(uShadow, vec3(at.xy, at.z - 0.0008));
  vec2 edge = min(vShadow.xy, 1.0 - vShadow.xy);
  return mix(1.0, lit, smoothstep(0.0, 0.08, min(edge.x, edge.y)) * step(vShadow.z, 1.0));
#endif
}

void main() {
  vec3 colour = uColour.rgb * vColour.rgb;
  float alpha = uColour.a * vColour.a;
#if KIND == 2 || KIND == 3
  colour *= texture(uPicture, surfaceUv()).rgb * uPictureScale;
#endif
#if KIND == 5
  vec4 picture = texture(uPicture, vUv);
  colour *= picture.rgb;
  alpha *= picture.a;
#endif
  vec3 away = (vWorld - uEye) / uFogDistance;
  float fog = 1.0 - exp2(-4.3 * dot(away, away));
#if KIND == 4
  {
    // A pad that shines in its colour: brightest at its rim, see-through in the middle.
    vec2 across = abs(vLocal.xz / max(uSize.xz, vec2(0.001))) * 2.0;
    float rim = smoothstep(0.7, 1.0, max(across.x, across.y));
    colour = colour * (1.2 + 0.8 * rim) + vec3(0.15 * rim);
    fragColour = vec4(mix(colour, uFogColour, fog), (0.35 + 0.55 * rim) * max(alpha, 0.6));
    return;
  }
#endif
#if KIND != 0
  {
    vec3 n = normalize(vNormal);
    float lit = sunlight() * step(0.0, dot(n, uToSun));
    float sun = max(dot(n, uToSun), 0.0) * lit;
    vec3 sky = mix(uAmbientBelow, uAmbientAbove, 0.5 + 0.5 * n.y);
    colour *= sky + uSunColour * sun;
#if KIND == 1
    // A little shine off the sun, for paint and glass (the ground's surfaces are matte).
    vec3 toEye = normalize(uEye - vWorld);
    float shine = max(dot(n, normalize(uToSun + toEye)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;  // to the 32nd
    colour += uSunColour * (shine * 0.15 * lit);
#endif
  }
#endif
#if REFLECTION == 1
  // The reflection was drawn with this view's projection: it lines up with the screen position.
  colour = mix(colour, texture(uReflection, gl_FragCoord.xy / uViewport).rgb, 0.85);
#endif
#if KIND != 0
  colour = mix(colour, uFogColour, fog);
#endif
  fragColour = vec4(colour, alpha);
}
)";

// GLSL wants #version ahead of everything else, and the two sources carry none, so this text must
// come first. A shadowed lit draw without a reflection gets KIND 1, SHADOW 1, REFLECTION 0.
std::string prefix(const SceneShader::Variant& variant) {
  return "#version 330 core\n#define KIND " + std::to_string(variant.kind) + "\n#define SHADOW " +
         std::to_string(variant.shadow ? 1 : 0) + "\n#define REFLECTION " +
         std::to_string(variant.reflection ? 1 : 0) + "\n";
}

}  // namespace

bool SceneShader::init(std::string& error) {
  // The commonest program now, so a driver that refuses the shader says so at start.
  return compile({static_cast<int>(DrawLook::Kind::lit), false, false}, error) != nullptr;
}

// Returns the variant's program, building it on the first request, or nullptr when it cannot be
// built. A build leaves the new program in use.
SceneShader::Program* SceneShader::compile(const Variant& variant, std::string& error) {
  // The key packs the variant into one number: lit with a shadow and no reflection is 1 * 4 + 2 =
  // 6. The entry stays even when the build fails, so a refused variant is not compiled again at
  // each draw. Map entries keep their address as others are added, which lets current_ point at
  // one.
  auto [at, added] = programs_.try_emplace(variant.key());
  Program& program = at->second;
  if (!added) return program.gl.id() ? &program : nullptr;
  const std::string head = prefix(variant);
  const std::string vertex = head + vertexSource, fragment = head + fragmentSource;
  if (!program.gl.build("scene", vertex.c_str(), fragment.c_str(), error)) return nullptr;
  Uniforms& u = program.uniforms;
  // A variant does not use every uniform here. Those the driver drops have location -1, which
  // glUniform calls ignore, so the code that sends values need not ask which variant it has.
  program.gl.find({{&u.model, "uModel"},
                   {&u.viewProjection, "uViewProjection"},
                   {&u.normalMatrix, "uNormalMatrix"},
                   {&u.colour, "uColour"},
                   {&u.size, "uSize"},
                   {&u.picture, "uPicture"},
                   {&u.pictureScale, "uPictureScale"},
                   {&u.tile, "uTile"},
                   {&u.reflection, "uReflection"},
                   {&u.viewport, "uViewport"},
                   {&u.toSun, "uToSun"},
                   {&u.sunColour, "uSunColour"},
                   {&u.ambientAbove, "uAmbientAbove"},
                   {&u.ambientBelow, "uAmbientBelow"},
                   {&u.fogColour, "uFogColour"},
                   {&u.fogDistance, "uFogDistance"},
                   {&u.eye, "uEye"},
                   {&u.shadowMatrix, "uShadowMatrix"},
                   {&u.shadow, "uShadow"}});
  // glUniform writes to the program in use, so it has to be bound before its samplers are set. The
  // units stay with the program, so once is enough.
  program.gl.use();
  // Texture units: 0 the surface picture, 1 a reflection, 2 the shadow map.
  glUniform1i(u.picture, 0);
  glUniform1i(u.reflection, 1);
  glUniform1i(u.shadow, 2);
  // The build has just changed the program in use, so current_ no longer tells the truth; clearing
  // it makes setDraw() bind again.
  current_ = nullptr;
  return &program;
}

void SceneShader::setView(const glm::mat4& viewProjection, const glm::vec2& viewport,
                          const ViewLight& light) {
  viewProjection_ = viewProjection;
  viewport_ = viewport;
  light_ = light;
  // Every program built so far now holds an older number, and each is sent the new view only when
  // a draw next takes it.
  ++view_;
  current_ = nullptr;
  // A mesh without colours per vertex draws in the material's colour alone.
  glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
  // The shadow map keeps unit 2 for the whole view, as the draws touch only units 0 and 1. Unit 0
  // is made active again so that a later plain glBindTexture does not replace the map.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, light.shadowMap);
  glActiveTexture(GL_TEXTURE0);
}

// The program must already be in use, since these calls write to whichever one is bound.
void SceneShader::sendView(Program& program) const {
  const Uniforms& u = program.uniforms;
  const SkyLook& look = light_.look;
  // Sunlight fades out around the horizon: none with toSun.y at -0.05 or lower, half at 0.05, full
  // from 0.15 up.
  const glm::vec3 sun = look.sunColour * look.sunStrength * glm::smoothstep(-0.05f, 0.15f, look.toSun.y);
  const glm::vec3 above = look.ambientAbove(), below = look.ambientBelow();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform2fv(u.viewport, 1, glm::value_ptr(viewport_));
  glUniform3fv(u.toSun, 1, glm::value_ptr(look.toSun));
  glUniform3fv(u.sunColour, 1, glm::value_ptr(sun));
  glUniform3fv(u.ambientAbove, 1, glm::value_ptr(above));
  glUniform3fv(u.ambientBelow, 1, glm::value_ptr(below));
  glUniform3fv(u.fogColour, 1, glm::value_ptr(look.fogColour));
  glUniform1f(u.fogDistance, light_.fogDistance);
  glUniform3fv(u.eye, 1, glm::value_ptr(light_.eye));
  glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(light_.shadowMatrix));
  program.view = view_;
}

void SceneShader::setDraw(const glm::mat4& model, const DrawLook& look) {
  // Unlit draws never ask for the shadow variant, as their colour takes no sunlight, so they share
  // a program whether or not there is a map.
  const Variant variant{static_cast<int>(look.kind),
                        light_.shadowMap != 0 && look.kind != DrawLook::Kind::unlit, look.reflection != 0};
  std::string error;
  Program* program = compile(variant, error);
  if (!program) return;  // a variant the driver refuses draws nothing (the commonest one was tried at start)
  if (program != current_) {
    program->gl.use();
    current_ = program;
  }
  // Comes after the program is bound, and costs nothing for further draws in the same view.
  if (program->view != view_) sendView(*program);
  const Uniforms& u = program->uniforms;
  // The inverse transpose keeps normals square to their surface under uneven scaling: a scale of 2
  // along x halves a normal's x. The lengths it changes are put right in the shader by
  // normalize().
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(u.colour, 1, glm::value_ptr(look.colour));
  glUniform3fv(u.size, 1, glm::value_ptr(look.size));
  // Dividing by the mean makes the picture average 1, so the surface keeps the material's colour
  // overall: with a mean of 0.5 the scale is 2, and a texel of 0.5 leaves the colour as it was. No
  // component of the mean may be zero.
  if (look.picture) {
    const glm::vec3 scale = 1.0f / look.pictureMean;
    glUniform3fv(u.pictureScale, 1, glm::value_ptr(scale));
    glUniform1f(u.tile, look.tile);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, look.picture);
  }
  // Unit 0 is made active again afterwards, so the next picture or other texture bound does not
  // land on the reflection's unit.
  if (look.reflection) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, look.reflection);
    glActiveTexture(GL_TEXTURE0);
  }
}

}  // namespace app
