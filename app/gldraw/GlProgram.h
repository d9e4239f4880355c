#pragma once
// One OpenGL shader program of the scene's passes: compiled and linked from its two sources, with
// its uniforms looked up by name.

#include <initializer_list>
#include <string>
#include <utility>

#include <epoxy/gl.h>

namespace app {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // False, with `error` naming `what`, when the driver refuses either source or the link.
  bool build(const char* what, const char* vertexSource, const char* fragmentSource, std::string& error);
  // Looks up each uniform into its location (-1 for one the driver left out as unused).
  void find(std::initializer_list<std::pair<GLint*, const char*>> uniforms) const;
  GLuint id() const { return program_; }
  void use() const { glUseProgram(program_); }

 private:
  GLuint program_ = 0;
};

}  // namespace app
