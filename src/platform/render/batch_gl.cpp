#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <stdexcept>

#include "platform/files.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"

namespace {

/// What 16-bit indices can reach.
constexpr size_t kQuadsPerCall = 16384;

GLuint Compile(GLenum kind, const std::string& name) {
  const std::string source = Assets::ReadText("shaders/" + name).value_or("");
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  char reason[256] = "";
  glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
  throw std::runtime_error("The graphics driver refuses the shader " + name + ": " + reason);
}

struct LinkedProgram {
  GLuint name = 0;
  GLint to_view = -1;
};

/// Each program is built when it is first needed, so that the first picture comes soon.
const LinkedProgram& Use(size_t index) {
  constexpr const char* kFragmentShaders[] = {"plain.frag", "effects.frag", "rounded_rect.frag"};
  static std::array<LinkedProgram, std::size(kFragmentShaders)> programs;
  LinkedProgram& program = programs[index];
  if (!program.name) {
    program.name = glCreateProgram();
    glAttachShader(program.name, Compile(GL_VERTEX_SHADER, "quad.vert"));
    glAttachShader(program.name, Compile(GL_FRAGMENT_SHADER, kFragmentShaders[index]));
    glLinkProgram(program.name);
    program.to_view = glGetUniformLocation(program.name, "to_view");
  }
  glUseProgram(program.name);
  return program;
}

void Describe(GLuint location, GLint size, GLenum type, size_t stride, size_t offset) {
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glEnableVertexAttribArray(location);
}

struct Buffers {
  GLuint vertices = 0, shapes = 0, indices = 0;

  Buffers() {
    for (GLuint* buffer : {&vertices, &shapes, &indices}) glGenBuffers(1, buffer);
    std::vector<uint16_t> order;
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
      for (const size_t corner : {0, 1, 2, 2, 3, 0}) order.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(order) * 2, order.data(), GL_STATIC_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
};

template <class T>
void Upload(GLuint buffer, const std::vector<T>& items, size_t first, size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(T)), &items[first], GL_STREAM_DRAW);
}

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect box) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  set(round(box.x), round(box.y), round(box.max().x) - round(box.x), round(box.max().y) - round(box.y));
}

}  // namespace

void Batch::Draw(const Run& run) const {
  static const Buffers buffers;
  const Affine& m = to_view_;
  const float matrix[] = {m.x_axis.x, m.x_axis.y, m.y_axis.x, m.y_axis.y, m.origin.x, m.origin.y};
  glUniformMatrix3x2fv(Use(static_cast<size_t>(run.program)).to_view, 1, false, matrix);
  Textures::Bind(*run.texture);
  if (run.clip) {
    const Affine to_pixels{{viewport_.width / 2, 0}, {0, viewport_.height / 2}, viewport_.center()};
    glEnable(GL_SCISSOR_TEST);
    SetBox(glScissor, (to_pixels * to_view_).Bounds(*run.clip));
  }

  for (size_t first = 0; first < run.vertices.size(); first += kQuadsPerCall * 4) {
    const size_t count = std::min(run.vertices.size() - first, kQuadsPerCall * 4);
    Upload(buffers.vertices, run.vertices, first, count);
    Describe(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, add));
    Describe(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, effects));
    if (!run.shapes.empty()) {
      Upload(buffers.shapes, run.shapes, first, count);
      Describe(4, 4, GL_FLOAT, sizeof(Shape), offsetof(Shape, place));
      Describe(5, 4, GL_FLOAT, sizeof(Shape), offsetof(Shape, style));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  }

  if (!run.shapes.empty()) {
    glDisableVertexAttribArray(4);
    glDisableVertexAttribArray(5);
  }
  if (run.clip) glDisable(GL_SCISSOR_TEST);
}

int Batch::End() {
  SetBox(glViewport, viewport_);
  for (size_t i = 0; i < run_count_; ++i) Draw(runs_[i]);
  return static_cast<int>(run_count_);
}
