#pragma once
// What the model-file fuzz target does with one input, shared by the libFuzzer program and the corpus
// test: read the bytes as a model file. A refusal must be one line saying what is wrong; a model
// that reads must be whole triangles of finite numbers within the vertex bound.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/models/ModelFile.h"

namespace model_fuzz {

[[noreturn]] inline void fault(const std::string& what) {
  std::fprintf(stderr, "model fuzz fault: %s\n", what.c_str());
  std::abort();
}

inline void runModelInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<app::Model> model =
      app::ModelFile::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!model) {
    if (error.empty() || error.find('\n') != std::string::npos) fault("a refusal without one line: " + error);
    return;
  }
  std::size_t total = 0;
  for (const app::ModelPart& part : model->parts) {
    if (part.vertices.size() % 3 != 0) fault("a part of broken triangles");
    total += part.vertices.size();
    for (const app::ModelVertex& v : part.vertices)
      for (float f :
           {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x, v.uv.y})
        if (!std::isfinite(f)) fault("a vertex that is not a finite number");
  }
  if (total > app::ModelFile::maxVertices) fault("a model beyond the vertex bound");
}

}  // namespace model_fuzz
