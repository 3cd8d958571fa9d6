#pragma once
// Shader programs and their uniform values.
//
// Every program gets the vertex attributes at fixed places: position 0 "a_position" (x, y in
// design points), colour 1 "a_color" (premultiplied, 0..1), texture coordinates 2
// "a_texCoord" (v = 0 at the top of the picture). The renderer sets two uniforms when a
// program has them: "u_projection" (mat4, design points to clip space) and "u_texture" (the
// sampler, unit 0; solid-colour draws get a white texture). The standard vertex shader passes
// "v_color" and "v_texCoord" on, so a fragment shader file alone makes a program.
//
// Programs compile when made if a GL context is current (errors are reported then), otherwise
// on first use. A program that fails to compile or link is logged once and the renderer draws
// its commands with the standard shader instead.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
 public:
  static ShaderProgram* createWithSource(std::string vertexSource, std::string fragmentSource,
                                         std::string label = "shader");
  // From asset files; a missing file is an asset error and gives null.
  static ShaderProgram* createWithFiles(const std::string& vertexFile,
                                        const std::string& fragmentFile);
  // A fragment shader file with the standard vertex shader.
  static ShaderProgram* createWithFragmentFile(const std::string& fragmentFile);

  // The engine's textured shader (vertex colour times texture).
  static ShaderProgram* standard();
  static const char* standardVertexSource();
  static const char* standardFragmentSource();

  const std::string& label() const { return label_; }
  // Compiles and links if needed. 0 without a context or when the program is broken.
  uint32_t glProgram() const;
  bool hasFailed() const { return failed_; }
  // -1 when the program has no such active uniform.
  int uniformLocation(const std::string& name) const;

 protected:
  ShaderProgram() = default;
  ~ShaderProgram() override;

 private:
  bool build() const;
  void report(const std::string& problem) const;
  std::string vertexSource_;
  std::string fragmentSource_;
  std::string label_;
  bool fromFiles_ = false;
  mutable uint32_t program_ = 0;
  mutable uint32_t generation_ = 0;
  mutable bool failed_ = false;
  mutable std::vector<std::pair<std::string, int>> locations_;
};

// A program with the values of its own uniforms. Each sprite that needs its own values holds
// its own state; commands with the same state object batch together.
class ShaderState : public Ref {
 public:
  static ShaderState* create(ShaderProgram* program);
  ShaderProgram* getProgram() const { return program_.get(); }

  void setUniformFloat(const std::string& name, float value);
  void setUniformVec2(const std::string& name, Vec2 value);
  void setUniformInt(const std::string& name, int value);
  // Tests and tools: the value set under this name, if any.
  const float* uniformFloats(const std::string& name) const;
  const int* uniformInt(const std::string& name) const;

  // Renderer: uploads the values to the program in use.
  void apply() const;

 protected:
  ShaderState() = default;
  ~ShaderState() override;

 private:
  enum class Kind : uint8_t { Float, Vec2, Int };
  struct Uniform {
    std::string name;
    Kind kind;
    float f[2] = {0, 0};
    int i = 0;
  };
  Uniform& slot(const std::string& name, Kind kind);
  RefPtr<ShaderProgram> program_;
  std::vector<Uniform> uniforms_;
};

}  // namespace engine
