/*
 * Links the GL program for a kind of material the first time Use meets it, then makes it current
 * and keeps its windowSize uniform up to date. The programs share one vertex shader and differ in
 * a short fragment body that works on premultiplied colours. The GL context must be current for
 * these calls, the destructor's included.
 */
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include "engine/core/Strings.h"

namespace market {
namespace {

// Positions count from the bottom left: in a window 1600 wide, x = 400 becomes 400 / 1600 * 2 - 1
// = -0.5.
constexpr const char* kVertex = R"(
uniform vec2 windowSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inUvBox;
layout(location = 4) in vec2 inReach;
layout(location = 5) in vec4 inOutlineColor;
out vec2 uv;
out vec4 color;
flat out vec4 uvBox;
flat out vec2 reach;
flat out vec4 outlineColor;

void main() {
  gl_Position = vec4(inPosition / windowSize * 2.0 - 1.0, 0.0, 1.0);
  uv = inUv;
  color = inColor;
  uvBox = inUvBox;
  reach = inReach;
  outlineColor = inOutlineColor;
})";

// A software rasteriser pays for every instruction at every pixel, so there are several small shaders, not one
// with branches.
constexpr const char* kFragmentHead = R"(
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
)";

constexpr const char* kTextured = "void main() { pixel = texture(picture, uv) * color; }";

// The weights add up to 1.03, so the cap at alpha is what keeps opaque white a valid premultiplied
// colour. The alpha term lifts opaque black to 0.18.
constexpr const char* kGrey = R"(
void main() {
  vec4 tinted = texture(picture, uv) * color;
  float light = min(dot(tinted, vec4(0.255, 0.5, 0.095, 0.18)), tinted.a);
  pixel = vec4(light * vec3(1.0, 0.95, 0.89), tinted.a);
})";

// Takes the strongest alpha found in 16 directions, and at half reach in every second one. Own
// answers nothing outside uvBox, which keeps a shared texture's neighbours out. The outline fills
// only what the picture leaves open: where its alpha is 0.25, the outline counts for 0.75.
constexpr const char* kOutline = R"(
flat in vec4 uvBox;
flat in vec2 reach;
flat in vec4 outlineColor;

vec4 Own(vec2 at) {
  vec2 inside = step(uvBox.xy, at) * step(at, uvBox.zw);
  return texture(picture, at) * inside.x * inside.y;
}

void main() {
  vec4 own = Own(uv);
  float around = own.a;
  for (int i = 0; i < 16; ++i) {
    float angle = radians(22.5) * float(i);
    vec2 offset = vec2(cos(angle), sin(angle)) * reach;
    around = max(around, Own(uv + offset).a);
    if (i % 2 == 0) around = max(around, Own(uv + offset * 0.5).a);
  }
  pixel = own * color + outlineColor * around * (1.0 - own.a);
})";

// In the order of DrawList::Shader.
constexpr const char* kFragments[] = {kTextured, kGrey, kOutline};

void Attach(GLuint program, GLenum stage, const char* head, const char* body) {
  const char* const source[] = {"#version 300 es\n", head, body};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(source), source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached and goes with the program.
  glDeleteShader(shader);
}

GLuint Link(const char* fragment) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, "", kVertex);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentHead, fragment);
  glLinkProgram(program);

  // A shader that failed to compile fails the link too, so this check covers both stages.
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char problem[512] = "";
  glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
  glDeleteProgram(program);
  throw std::runtime_error(Format("the graphics driver refused a shader: {0}", problem));
}

}  // namespace

Shaders::~Shaders() {
  for (const Program& program : _programs) glDeleteProgram(program.id);
}

void Shaders::Use(DrawList::Shader shader, Vec2 windowSize) {
  const auto index = static_cast<std::size_t>(shader);
  Program& program = _programs[index];
  if (program.id == 0) program.id = Link(kFragments[index]);
  glUseProgram(program.id);
  // A uniform belongs to its program, so each program remembers the size it was last given.
  if (program.windowSize == windowSize) return;
  program.windowSize = windowSize;
  glUniform2f(glGetUniformLocation(program.id, "windowSize"), windowSize.x, windowSize.y);
}

}  // namespace market
