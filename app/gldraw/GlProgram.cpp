/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up its uniforms.
 * Uniform locations come from linking, so find belongs after a build that returned true.
 */
#include "app/gldraw/GlProgram.h"

namespace app {

namespace {

GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* what, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  // A refused vertex shader skips the fragment one, so the error text still holds the vertex
  // shader's log.
  GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (!fragment) {
    if (vertex) glDeleteShader(vertex);
    error = std::string(what) + " shader: " + error;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Deleting an attached shader only marks it: OpenGL frees it once the program itself is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    // The program that failed to link stays in program_ and is deleted by the destructor.
    error = std::string("the ") + what + " shader does not link";
    return false;
  }
  return true;
}

void GlProgram::find(std::initializer_list<std::pair<GLint*, const char*>> uniforms) const {
  for (auto [location, name] : uniforms) *location = glGetUniformLocation(program_, name);
}

}  // namespace app
