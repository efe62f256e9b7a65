#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"

namespace {

/// Within the reach of the stream, with the shapes of rounded rectangles beside them.
constexpr size_t kQuadsPerCall = 8192;
constexpr size_t kStreamBytes = 2 << 20;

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
  /// What `to_view` holds, so that it is set only when it changes.
  std::array<float, 6> matrix{};
};

/// The program in use and whether blending is on: setting either again costs the driver a check each draw call.
GLuint program_in_use = 0;
std::optional<bool> blending;

/// Each program is built when it is first needed, so that the first picture comes soon.
void Use(size_t index, const std::array<float, 6>& matrix) {
  constexpr const char* kFragmentShaders[] = {"colour.frag", "sharp.frag",   "plain.frag",
                                              "tinted.frag", "effects.frag", "rounded_rect.frag"};
  static std::array<LinkedProgram, std::size(kFragmentShaders)> programs;
  LinkedProgram& program = programs[index];
  if (!program.name) {
    program.name = glCreateProgram();
    glAttachShader(program.name, Compile(GL_VERTEX_SHADER, "quad.vert"));
    glAttachShader(program.name, Compile(GL_FRAGMENT_SHADER, kFragmentShaders[index]));
    glLinkProgram(program.name);
    program.to_view = glGetUniformLocation(program.name, "to_view");
  }
  if (std::exchange(program_in_use, program.name) != program.name) glUseProgram(program.name);
  if (std::exchange(program.matrix, matrix) != matrix) glUniformMatrix3x2fv(program.to_view, 1, false, matrix.data());
}

void SetBlending(bool on) {
  if (std::exchange(blending, on) != on) on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

/// The box of pixels outside which nothing is drawn, or none: set only when it changes, since most runs of a view share
/// it.
void SetScissor(std::optional<std::array<int, 4>> box) {
  static std::optional<std::array<int, 4>> in_use;
  if (box == in_use) return;
  if (!box) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    if (!in_use) glEnable(GL_SCISSOR_TEST);
    glScissor((*box)[0], (*box)[1], (*box)[2], (*box)[3]);
  }
  in_use = box;
}

void Describe(GLuint location, GLint size, GLenum type, size_t stride, size_t offset) {
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glEnableVertexAttribArray(location);
}

/// The one buffer that vertices pass through. It is filled from front to back and renewed only when full, so that no
/// call waits for an earlier one, and the driver does not allocate for each. The layout of the vertices is set once:
/// each call picks its quads by where its indices start, which spares the driver a new layout for every call.
template <class Vertex>
class VertexStream {
 public:
  /// The bytes of one quad's corners; quads are written at whole multiples of it.
  static constexpr size_t kQuadBytes = 4 * sizeof(Vertex);

  explicit VertexStream(void (*describe)(size_t offset)) {
    GLuint vertices = 0, indices = 0;
    for (GLuint* buffer : {&vertices, &indices}) glGenBuffers(1, buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW);
    std::vector<uint32_t> order;
    for (size_t quad = 0; quad < kStreamBytes / kQuadBytes; ++quad) {
      for (const size_t corner : {0, 1, 2, 2, 3, 0}) order.push_back(static_cast<uint32_t>(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(order) * 4, order.data(), GL_STATIC_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    describe(0);
  }

  /// To be called with all that one draw call will write.
  void MakeRoom(size_t bytes) {
    used_ = (used_ + kQuadBytes - 1) / kQuadBytes * kQuadBytes;
    if (used_ + bytes <= kStreamBytes) return;
    glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW);
    used_ = 0;
  }

  /// Gives the offset at which the items now stand.
  template <class T>
  size_t Write(const T* items, size_t count) {
    const size_t bytes = count * sizeof(T);
    if (void* room = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(used_), static_cast<GLsizeiptr>(bytes),
                                      GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT)) {
      std::memcpy(room, items, bytes);
      glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    return std::exchange(used_, used_ + bytes);
  }

  /// Draws `quads` quads whose corners were written at `offset`, which `MakeRoom` made a whole number of quads.
  static void DrawQuads(size_t offset, size_t quads) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset / kQuadBytes * 6 * sizeof(uint32_t)));
  }

 private:
  size_t used_ = 0;
};

/// Reads the largest level of a page alone, which spares the rasteriser the work of choosing one for each pixel.
GLuint SharpSampler(bool repeats) {
  static const auto make = [](GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
  };
  static const GLuint clamped = make(GL_CLAMP_TO_EDGE), repeated = make(GL_REPEAT);
  return repeats ? repeated : clamped;
}

/// Whole pixels, for `glViewport` or `glScissor`.
std::array<int, 4> Rounded(Rect box) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(box.x), round(box.y), round(box.max().x) - round(box.x), round(box.max().y) - round(box.y)};
}

}  // namespace

void Batch::Draw(const Run& run, size_t end_vertex) const {
  static_assert(kQuadsPerCall * 4 * (sizeof(Vertex) + sizeof(Shape)) + 2 * sizeof(Vertex) * 4 <= kStreamBytes);
  static constexpr auto describe = [](size_t offset) {
    Describe(0, 4, GL_FLOAT, sizeof(Vertex), offset + offsetof(Vertex, position));
    Describe(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset + offsetof(Vertex, color));
    Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset + offsetof(Vertex, add));
    Describe(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset + offsetof(Vertex, effects));
  };
  static VertexStream<Vertex> stream(describe);
  const Affine& m = to_view_;
  Use(static_cast<size_t>(run.program), {m.x_axis.x, m.x_axis.y, m.y_axis.x, m.y_axis.y, m.origin.x, m.origin.y});
  Textures::Bind(*run.texture);
  const bool sharp = run.program == Program::Sharp && run.texture->has_levels;
  if (sharp) glBindSampler(0, SharpSampler(run.texture->repeats));
  SetBlending(run.blended);
  std::optional<std::array<int, 4>> scissor;
  const Rect shown{viewport_.x, viewport_.y + hidden_from_bottom_, viewport_.width,
                   viewport_.height - hidden_from_bottom_};
  if (run.clip) {
    const Affine to_pixels{{viewport_.width / 2, 0}, {0, viewport_.height / 2}, viewport_.center()};
    scissor = Rounded((to_pixels * to_view_).Bounds(*run.clip).Intersection(shown));
  } else if (hidden_from_bottom_ > 0) {
    scissor = Rounded(shown);
  }
  SetScissor(scissor);

  const size_t end = std::min(end_vertex, run.vertices.size());
  for (size_t first = 0; first < end; first += kQuadsPerCall * 4) {
    const size_t count = std::min(end - first, kQuadsPerCall * 4);
    stream.MakeRoom(count * (sizeof(Vertex) + sizeof(Shape)));
    const size_t vertices = stream.Write(&run.vertices[first], count);
    if (run.shapes.empty()) {
      stream.DrawQuads(vertices, count / 4);
      continue;
    }
    // A shape goes with each vertex, counted from the call's first: here the call's vertices start the layout.
    const size_t shapes = stream.Write(&run.shapes[first], count);
    describe(vertices);
    Describe(4, 4, GL_FLOAT, sizeof(Shape), shapes + offsetof(Shape, place));
    Describe(5, 4, GL_FLOAT, sizeof(Shape), shapes + offsetof(Shape, style));
    stream.DrawQuads(0, count / 4);
  }

  if (!run.shapes.empty()) {
    describe(0);
    glDisableVertexAttribArray(4);
    glDisableVertexAttribArray(5);
  }
  if (sharp) glBindSampler(0, 0);
}

int Batch::End() { return Draw(0, run_count_); }

int Batch::Draw(size_t first, size_t last) const {
  const std::array<int, 4> viewport = Rounded(viewport_);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  for (size_t i = first; i < last; ++i) Draw(runs_[i]);
  // A clear of the next picture must reach every pixel.
  SetScissor(std::nullopt);
  return static_cast<int>(last - first);
}

int Batch::DrawBefore(size_t first_run, size_t pieces) const {
  // The pieces of a draw call stand in it in the order gathered: those before the count are the first of its corners.
  std::vector<size_t> ends(run_count_);
  for (size_t i = 0; i < std::min(pieces, pieces_.size()); ++i) {
    const Piece& piece = pieces_[i];
    if (piece.run < run_count_) ends[piece.run] = std::max<size_t>(ends[piece.run], piece.first + piece.vertices);
  }
  const std::array<int, 4> viewport = Rounded(viewport_);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  int calls = 0;
  for (size_t i = first_run; i < run_count_; ++i) {
    if (ends[i] == 0) continue;
    Draw(runs_[i], ends[i]);
    ++calls;
  }
  SetScissor(std::nullopt);
  return calls;
}
