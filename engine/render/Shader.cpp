/*
 * Builds GL programs from source text or asset files and holds the uniform values drawn with them.
 * A program compiles when made if a context exists, otherwise when its GL name is first asked for,
 * and again whenever the context generation has changed. Uniform locations are remembered per
 * build and dropped by the next one. A shader state only stores values; applying it looks up each
 * location and sends the value to the program in use.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLContext.h"

namespace engine {

namespace {

// The renderer feeds a_position two floats; GL fills in z = 0 and w = 1, which the projection's
// translation needs.
constexpr const char* kStandardVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_projection * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

constexpr const char* kStandardFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Shader files are small; anything bigger is not one.
constexpr size_t kMaxShaderBytes = 256u << 10;

// Gives 0 on failure, with the reason in error and the shader object already deleted. The info log
// is cut at 1023 characters.
GLuint compile(GLenum type, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + info;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram* ShaderProgram::createWithSource(std::string vertexSource, std::string fragmentSource,
                                               std::string label) {
  auto* p = new ShaderProgram();
  p->vertexSource_ = std::move(vertexSource);
  p->fragmentSource_ = std::move(fragmentSource);
  p->label_ = std::move(label);
  // A failed build still returns the object: callers learn of it from hasFailed() or a zero
  // glProgram(), not from null.
  if (gl::hasContext()) p->build();
  p->autorelease();
  return p;
}

ShaderProgram* ShaderProgram::createWithFiles(const std::string& vertexFile,
                                              const std::string& fragmentFile) {
  auto vs = FileUtils::instance().getString(vertexFile, kMaxShaderBytes);
  // Returns before the fragment file is read, so when both are missing only the vertex file is
  // reported.
  if (!vs) {
    log::assetError(vertexFile, "shader file not found or unreadable");
    return nullptr;
  }
  auto fs = FileUtils::instance().getString(fragmentFile, kMaxShaderBytes);
  if (!fs) {
    log::assetError(fragmentFile, "shader file not found or unreadable");
    return nullptr;
  }
  auto* p = new ShaderProgram();
  p->vertexSource_ = std::move(*vs);
  p->fragmentSource_ = std::move(*fs);
  p->label_ = vertexFile + " + " + fragmentFile;
  p->fromFiles_ = true;
  if (gl::hasContext()) p->build();
  p->autorelease();
  return p;
}

ShaderProgram* ShaderProgram::createWithFragmentFile(const std::string& fragmentFile) {
  auto fs = FileUtils::instance().getString(fragmentFile, kMaxShaderBytes);
  if (!fs) {
    log::assetError(fragmentFile, "shader file not found or unreadable");
    return nullptr;
  }
  auto* p = new ShaderProgram();
  // The fragment file has to take its input from the varyings this vertex shader writes, v_color
  // and v_texCoord.
  p->vertexSource_ = kStandardVertex;
  p->fragmentSource_ = std::move(*fs);
  p->label_ = fragmentFile;
  p->fromFiles_ = true;
  if (gl::hasContext()) p->build();
  p->autorelease();
  return p;
}

ShaderProgram* ShaderProgram::standard() {
  // Lives as long as the process; its GL program is rebuilt for each new context.
  static ShaderProgram* program = [] {
    // Only the sources are set; unlike the create functions this neither builds nor autoreleases,
    // so the static pointer keeps its object.
    auto* p = new ShaderProgram();
    p->vertexSource_ = kStandardVertex;
    p->fragmentSource_ = kStandardFragment;
    p->label_ = "standard shader";
    return p;
  }();
  return program;
}

const char* ShaderProgram::standardVertexSource() {
  return kStandardVertex;
}
const char* ShaderProgram::standardFragmentSource() {
  return kStandardFragment;
}

ShaderProgram::~ShaderProgram() {
  // GL names belong to one context. After a change of context the same number may name another
  // program, which must not be deleted.
  if (program_ && generation_ == gl::currentGeneration()) glDeleteProgram(program_);
}

void ShaderProgram::report(const std::string& problem) const {
  if (fromFiles_) {
    log::assetError(label_, problem);
  } else {
    log::error(label_ + ": " + problem);
  }
}

// Const because glProgram() builds on demand from const callers; what it changes is mutable.
bool ShaderProgram::build() const {
  program_ = 0;
  // Recorded before compiling, so a failure counts as this context's result: glProgram() then
  // returns 0 without compiling or logging again until the generation changes.
  generation_ = gl::currentGeneration();
  // Locations belong to the earlier build and may differ in the new one.
  locations_.clear();
  std::string error;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_, error);
  // Skipped when the vertex shader failed, so error still holds that first reason.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource_, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    failed_ = true;
    report(error);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Attribute places take effect only at the next link, so they are bound before it. They must
  // match the pointers set in Renderer::bindVertexSegment.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_color");
  glBindAttribLocation(program, 2, "a_texCoord");
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them with the program, whether linking worked
  // or not.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    glDeleteProgram(program);
    failed_ = true;
    report(std::string("shader program does not link: ") + info);
    return false;
  }
  failed_ = false;
  program_ = program;
  return true;
}

uint32_t ShaderProgram::glProgram() const {
  if (!gl::hasContext()) return 0;
  if (generation_ != gl::currentGeneration()) {
    // A new context: build again (a program that failed before may compile now).
    if (!build()) return 0;
  }
  return program_;
}

int ShaderProgram::uniformLocation(const std::string& name) const {
  // Comes before the search because it may rebuild the program and empty locations_.
  const uint32_t program = glProgram();
  if (!program) return -1;
  for (const auto& [n, loc] : locations_) {
    if (n == name) return loc;
  }
  const int loc = glGetUniformLocation(program, name.c_str());
  // A result of -1 is remembered too, so a missing uniform asks GL only once per build.
  locations_.emplace_back(name, loc);
  return loc;
}

// ---- ShaderState

ShaderState* ShaderState::create(ShaderProgram* program) {
  // Refusing null here lets apply() use program_ without a check.
  if (!program) return nullptr;
  auto* s = new ShaderState();
  s->program_ = program;
  s->autorelease();
  return s;
}

ShaderState::~ShaderState() = default;

// Finds or adds the one entry for a name; the last setter decides its kind. Setting an int 3 and
// then a float 0.5 leaves a single Float entry. The reference lasts only until another name is
// added, which may move the vector.
ShaderState::Uniform& ShaderState::slot(const std::string& name, Kind kind) {
  auto it = std::find_if(uniforms_.begin(), uniforms_.end(),
                         [&](const Uniform& u) { return u.name == name; });
  if (it == uniforms_.end()) it = uniforms_.insert(uniforms_.end(), Uniform{name, kind});
  it->kind = kind;
  return *it;
}

void ShaderState::setUniformFloat(const std::string& name, float value) {
  slot(name, Kind::Float).f[0] = value;
}

void ShaderState::setUniformVec2(const std::string& name, Vec2 value) {
  Uniform& u = slot(name, Kind::Vec2);
  u.f[0] = value.x;
  u.f[1] = value.y;
}

void ShaderState::setUniformInt(const std::string& name, int value) {
  slot(name, Kind::Int).i = value;
}

// Null for a name that is unset or holds an int. The second float has meaning only for a Vec2, and
// the pointer goes stale when uniforms_ grows.
const float* ShaderState::uniformFloats(const std::string& name) const {
  for (const Uniform& u : uniforms_) {
    if (u.name == name && u.kind != Kind::Int) return u.f;
  }
  return nullptr;
}

const int* ShaderState::uniformInt(const std::string& name) const {
  for (const Uniform& u : uniforms_) {
    if (u.name == name && u.kind == Kind::Int) return &u.i;
  }
  return nullptr;
}

// glUniform calls act on the program in use, so this state's program must be bound first, as
// Renderer::applyBatchState does.
void ShaderState::apply() const {
  for (const Uniform& u : uniforms_) {
    const int loc = program_->uniformLocation(u.name);
    // The program lacks this uniform, or the compiler dropped it as unused; the other values still
    // go up.
    if (loc < 0) continue;
    // The call must fit the type declared in the shader: GL refuses glUniform1f for an int uniform
    // and keeps its old value.
    switch (u.kind) {
      case Kind::Float:
        glUniform1f(loc, u.f[0]);
        break;
      case Kind::Vec2:
        glUniform2f(loc, u.f[0], u.f[1]);
        break;
      case Kind::Int:
        glUniform1i(loc, u.i);
        break;
    }
  }
}

}  // namespace engine
