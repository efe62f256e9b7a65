#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/files.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"

namespace {

/// Within the reach of the stream, with the shapes of rounded rectangles beside them.
constexpr size_t kQuadsPerCall = 8192;
constexpr size_t kStreamBytes = 2 << 20;

/// `prelude` goes just after the source's first line, which names its version and must come first.
GLuint Compile(GLenum kind, const std::string& name, const std::string& prelude = "") {
  const std::string source = Assets::ReadText("shaders/" + name).value_or("");
  const size_t body = std::min(source.find('\n'), source.size() - 1) + 1;
  const std::string head = source.substr(0, body);
  const char* texts[] = {head.c_str(), prelude.c_str(), source.c_str() + body};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 3, texts, nullptr);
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

/// The effects that the quads of a draw call of the effects program show, a bit each, and how it reads the hashes of
/// its noise. Its program is built for each such set, with the others left out: the rasteriser works out both sides of
/// every branch for every pixel, and so pays as much for an effect that no quad of the call shows as for one that they
/// all do.
enum EffectsShown : size_t { kHue = 1, kDissolve = 2, kSpirit = 4, kCornerHashes = 8, kEffectsBuilds = 16 };

/// The effects shown by corners whose effects together have the bits `any`: a byte each, zero where it is not shown.
size_t EffectsOf(uint32_t any) {
  return (any & 0xff ? kHue : 0) | (any & 0xff00 ? kDissolve : 0) | (any & 0xff0000 ? kSpirit : 0);
}

/// What the effects program is built with for `effects`, as `EffectsOf` gives them, with `kCornerHashes` where its
/// noise reads them from the table.
std::string PreludeFor(size_t effects) {
  std::string prelude;
  for (const auto& [name, bit] :
       {std::pair{"HUE", kHue}, {"DISSOLVE", kDissolve}, {"SPIRIT", kSpirit}, {"CORNER_HASHES", kCornerHashes}})
    prelude += std::string("#define ") + name + (effects & bit ? " 1\n" : " 0\n");
  return prelude + Assets::ReadText("shaders/corner_hashes.glsl").value_or("");
}

/// Each program is built when it is first needed, so that the first picture comes soon. `effects` are as `PreludeFor`
/// takes them, for the effects program; nothing for any other.
void Use(size_t index, size_t effects, const std::array<float, 6>& matrix) {
  constexpr const char* kFragmentShaders[] = {"colour.frag", "plain.frag", "tinted.frag", "effects.frag",
                                              "rounded_rect.frag"};
  // The shader of each program: colour, sharp, plain, tinted, effects, rounded rectangle. The sharp draw calls take
  // the plain one, through a sampler that reads the largest level alone and so makes nothing of its bias: sharing it
  // spares the driver a switch of programs between the two, which costs it more than the sampler.
  constexpr size_t kShaderOf[] = {0, 1, 1, 2, 3, 4};
  static_assert(std::size(kShaderOf) == std::size(kFragmentShaders) + 1);
  constexpr size_t kEffects = 3;
  const size_t shader = kShaderOf[index];
  // The effects program built for each set of effects but the empty one stands after the other programs.
  static std::array<LinkedProgram, std::size(kFragmentShaders) + kEffectsBuilds - 1> programs;
  LinkedProgram& program = programs[shader == kEffects && effects ? std::size(kFragmentShaders) - 1 + effects : shader];
  if (!program.name) {
    program.name = glCreateProgram();
    glAttachShader(program.name, Compile(GL_VERTEX_SHADER, "quad.vert"));
    glAttachShader(program.name, Compile(GL_FRAGMENT_SHADER, kFragmentShaders[shader],
                                         shader == kEffects ? PreludeFor(effects) : ""));
    glLinkProgram(program.name);
    program.to_view = glGetUniformLocation(program.name, "to_view");
    if (const GLint table = glGetUniformLocation(program.name, "corner_hashes"); table >= 0) {
      glUseProgram(program_in_use = program.name);
      glUniform1i(table, 1);
    }
  }
  if (std::exchange(program_in_use, program.name) != program.name) glUseProgram(program.name);
  if (std::exchange(program.matrix, matrix) != matrix) glUniformMatrix3x2fv(program.to_view, 1, false, matrix.data());
}

void SetBlending(bool on) {
  if (std::exchange(blending, on) != on) on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

/// Pages of up to this many texels a side find every cell of their noise in the table of corner hashes: the finer noise
/// has a cell for each 8 texels.
constexpr int kMostHashedSide = 4096;

/// The table of corner hashes that the effects program reads (`corner_hashes.frag`), built the first time that a draw
/// call burns a picture away, in texture unit 1, where it stays: true once it is there. Where the driver cannot draw
/// it, the effects program works the hashes out for each pixel, alike.
bool HaveCornerHashes() {
  static const bool built = [] {
    constexpr int kSide = kMostHashedSide / 8 + 2;
    GLuint table = 0, frame_buffer = 0;
    glActiveTexture(GL_TEXTURE1);
    glGenTextures(1, &table);
    glBindTexture(GL_TEXTURE_2D, table);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32UI, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glActiveTexture(GL_TEXTURE0);
    // What the picture being drawn has set, put back after.
    GLint drawn_into = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn_into);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST), stencilled = glIsEnabled(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    SetBlending(false);
    glGenFramebuffers(1, &frame_buffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_buffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, table, 0);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
      program_in_use = glCreateProgram();
      glAttachShader(program_in_use, Compile(GL_VERTEX_SHADER, "corner_hashes.vert"));
      glAttachShader(program_in_use, Compile(GL_FRAGMENT_SHADER, "corner_hashes.frag",
                                             Assets::ReadText("shaders/corner_hashes.glsl").value_or("")));
      glLinkProgram(program_in_use);
      glUseProgram(program_in_use);
      glViewport(0, 0, kSide, kSide);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn_into);
    glDeleteFramebuffers(1, &frame_buffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    if (stencilled) glEnable(GL_STENCIL_TEST);
    return complete;
  }();
  return built;
}

/// Whether the effects program reads the hashes of the noise of `page` from the table.
bool ReadsCornerHashes(const Texture& page) {
  return page.width > 0 && page.width <= kMostHashedSide && page.height <= kMostHashedSide && HaveCornerHashes();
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

/// Pieces of corners of at least this many bytes are written past the processor's caches: the stream comes back to a
/// place pictures after it last wrote there, long after it left the caches, and a cached write would first read in
/// what is there. Smaller ones are copied as usual, which costs them less.
constexpr size_t kLeastStreamed = 4096;

/// Copies `bytes` from `from` to `to`, past the caches where there are enough of them and `to` and `bytes` are whole
/// multiples of 16.
inline void Stream(void* to, const void* from, size_t bytes) {
#if defined(__SSE2__)
  if (bytes >= kLeastStreamed && reinterpret_cast<uintptr_t>(to) % 16 == 0 && bytes % 16 == 0) {
    auto* out = static_cast<__m128i*>(to);
    const auto* in = static_cast<const __m128i*>(from);
    for (size_t i = 0; i < bytes / 16; ++i) _mm_stream_si128(out + i, _mm_loadu_si128(in + i));
    _mm_sfence();
    return;
  }
#endif
  std::memcpy(to, from, bytes);
}

/// The one buffer that vertices pass through, in two halves. Each is filled from front to back, and written again only
/// once the driver is done with the calls drawn from it, so that no call waits for an earlier one, and the driver
/// does not allocate for each, nor the memory of a new buffer. The layout of the vertices is set once:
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
    Renew();
    std::vector<uint32_t> order;
    for (size_t quad = 0; quad < (kHalves[1] + kStreamBytes) / kQuadBytes; ++quad) {
      for (const size_t corner : {0, 1, 2, 2, 3, 0}) order.push_back(static_cast<uint32_t>(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(order) * 4, order.data(), GL_STATIC_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    describe(0);
  }

  /// `bytes` rounded up to whole quads: what a draw call that writes them takes of the stream, at the most.
  static size_t Rounded(size_t bytes) { return (bytes + kQuadBytes - 1) / kQuadBytes * kQuadBytes; }

  /// To be called with all that one draw call will write.
  void MakeRoom(size_t bytes) {
    used_ = Rounded(used_);
    if (used_ + bytes <= kHalves[half_] + kStreamBytes) return;
    // The other half is written again once the driver is done with what was drawn from it, which it is pictures
    // after: the buffer is kept, since a new one costs the driver fresh memory. A driver still drawing from it, or one
    // that cannot say, is given a new buffer rather than waited for.
    done_[half_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    half_ = 1 - half_;
    used_ = kHalves[half_];
    const GLsync done = std::exchange(done_[half_], nullptr);
    if (half_ == 1 && std::exchange(second_unused_, false)) return;
    if (!done) return Renew();
    const GLenum state = glClientWaitSync(done, 0, 0);
    glDeleteSync(done);
    if (state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED) Renew();
  }

  /// Maps room for `bytes`, the sum of what the draw calls up to `Unmap` make room for, so that they all write into one
  /// mapping: a mapping for each call costs the driver about as much as the call. Says whether it did; where not, each
  /// write maps its own. Nothing may be drawn from the stream while it is mapped.
  bool Map(size_t bytes) {
    if (bytes == 0 || bytes > kStreamBytes) return false;
    MakeRoom(bytes);
    mapped_ = static_cast<uint8_t*>(glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(used_),
                                                     static_cast<GLsizeiptr>(bytes),
                                                     GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
    mapped_from_ = used_;
    return mapped_ != nullptr;
  }
  void Unmap() {
    if (std::exchange(mapped_, nullptr)) glUnmapBuffer(GL_ARRAY_BUFFER);
  }

  /// Gives the offset at which the items now stand.
  template <class T>
  size_t Write(const T* items, size_t count) {
    const size_t bytes = count * sizeof(T);
    if (mapped_) {
      Stream(mapped_ + (used_ - mapped_from_), items, bytes);
    } else if (void* room =
                   glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(used_), static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT)) {
      Stream(room, items, bytes);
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
  /// Leaves the buffer's memory to the draw calls made from it, and starts a new one.
  void Renew() {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kHalves[1] + kStreamBytes), nullptr, GL_STREAM_DRAW);
    for (GLsync& done : done_) {
      if (done) glDeleteSync(std::exchange(done, nullptr));
    }
    half_ = 0;
    used_ = 0;
    second_unused_ = true;
  }

  /// Where each half of the buffer starts: at a whole quad, so that indices reach its corners.
  static constexpr size_t kHalves[2] = {0, ((kStreamBytes + kQuadBytes - 1) / kQuadBytes) * kQuadBytes};
  size_t used_ = 0;
  /// The half being written, and for each, when the driver is done with what was drawn from it.
  size_t half_ = 0;
  std::array<GLsync, 2> done_{};
  /// Nothing has been drawn from the second half of this buffer yet.
  bool second_unused_ = true;
  /// Where `Map` made room, and from which offset; null when nothing is mapped.
  uint8_t* mapped_ = nullptr;
  size_t mapped_from_ = 0;
};

/// Where a piece of a draw call was written in the stream: its `count` corners, and their shapes after them if any.
struct Placed {
  size_t vertices, shapes, count;
};
/// Of the draw calls being drawn, in order, and the first piece not yet drawn.
std::vector<Placed> placed;
size_t next_placed = 0;

/// The stream, made with the first picture.
template <class Vertex>
VertexStream<Vertex>& StreamOf(void (*describe)(size_t offset)) {
  static VertexStream<Vertex> stream(describe);
  return stream;
}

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

/// Binds the sampler of the largest level for a draw call that reads that alone of a page with levels, and none, for
/// the page's own settings, for one that reads both. It stays bound from one call to the next, for a page without
/// levels too where it reads that as the page's own settings do: binding anew makes the driver look again at all
/// its texture state at the next call, and the calls of a screen go by turns between pages and the glyph pages.
void SetSampler(const Texture& texture, bool sharp) {
  static GLuint in_use = 0;
  const GLuint sharp_sampler = SharpSampler(texture.repeats);
  // A page without levels, filtered linearly, reads alike through the sampler of the largest level.
  const bool alike = !texture.has_levels && texture.linear && in_use == sharp_sampler;
  const GLuint wanted = (texture.has_levels && sharp) || alike ? sharp_sampler : 0;
  if (std::exchange(in_use, wanted) != wanted) glBindSampler(0, wanted);
}

/// Whole pixels, for `glViewport` or `glScissor`.
std::array<int, 4> Rounded(Rect box) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(box.x), round(box.y), round(box.max().x) - round(box.x), round(box.max().y) - round(box.y)};
}

/// Where the batch being drawn is drawn.
Batch::Target target;

/// A box of whole pixels where it lands in the picture being drawn into.
std::array<int, 4> Landing(std::array<int, 4> box) {
  if (target.upside_down_rows > 0) box[1] = target.upside_down_rows - box[1] - box[3];
  return box;
}

}  // namespace

void Batch::DescribeCorners(size_t offset) {
  Describe(0, 4, GL_FLOAT, sizeof(Vertex), offset + offsetof(Vertex, position));
  Describe(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset + offsetof(Vertex, color));
  Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset + offsetof(Vertex, add));
  Describe(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset + offsetof(Vertex, effects));
}

size_t Batch::StreamBytes(const Run& run, size_t end_vertex) {
  const size_t end = std::min(end_vertex, run.vertices.size());
  size_t bytes = 0;
  for (size_t first = 0; first < end; first += kQuadsPerCall * 4) {
    const size_t count = std::min(end - first, kQuadsPerCall * 4);
    bytes += VertexStream<Vertex>::Rounded(count * sizeof(Vertex) + (run.shapes.empty() ? 0 : count * sizeof(Shape)));
  }
  return bytes;
}

void Batch::Place(const Run& run, size_t first, size_t count) {
  VertexStream<Vertex>& stream = StreamOf<Vertex>(&DescribeCorners);
  stream.MakeRoom(count * sizeof(Vertex) + (run.shapes.empty() ? 0 : count * sizeof(Shape)));
  const size_t vertices = stream.Write(&run.vertices[first], count);
  const size_t shapes = run.shapes.empty() ? 0 : stream.Write(&run.shapes[first], count);
  placed.push_back({vertices, shapes, count});
}

void Batch::Draw(const Run& run, size_t end_vertex) const {
  static_assert(kQuadsPerCall * 4 * (sizeof(Vertex) + sizeof(Shape)) + 2 * sizeof(Vertex) * 4 <= kStreamBytes);
  const Affine& m = to_view_;
  // Upside down, each point lands as far from the top as it would from the bottom: the view's heights change sign,
  // and its box of pixels moves.
  const float up = target.upside_down_rows > 0 ? -1.0f : 1.0f;
  const size_t end = std::min(end_vertex, run.vertices.size());
  uint32_t any_effects = 0;
  if (run.program == Program::Effects)
    for (size_t i = 0; i < end; ++i) any_effects |= run.vertices[i].effects;
  size_t effects = EffectsOf(any_effects);
  if (effects & kDissolve && ReadsCornerHashes(*run.texture)) effects |= kCornerHashes;
  Use(static_cast<size_t>(run.program), effects,
      {m.x_axis.x, up * m.x_axis.y, m.y_axis.x, up * m.y_axis.y, m.origin.x, up * m.origin.y});
  Textures::Bind(*run.texture);
  // Where all the quads of a call read the largest level of its page, that is read alone, in any program.
  SetSampler(*run.texture, !(run.levels & kSmallerLevel));
  SetBlending(run.blended);
  std::optional<std::array<int, 4>> scissor;
  if (run.clip) {
    const Affine to_pixels{{viewport_.width / 2, 0}, {0, viewport_.height / 2}, viewport_.center()};
    scissor = Rounded((to_pixels * to_view_).Bounds(*run.clip).Intersection(shown()));
  } else if (hidden_from_bottom_ > 0) {
    scissor = shown_pixels();
  }
  if (target.lowest_row != Target{}.lowest_row || target.end_row != Target{}.end_row) {
    auto [x, y, width, height] = scissor.value_or(Rounded(viewport_));
    const int top = std::min(y + height, target.end_row);
    y = std::max(y, target.lowest_row);
    scissor = {x, y, width, std::max(0, top - y)};
  }
  SetScissor(scissor ? std::optional(Landing(*scissor)) : std::nullopt);

  for (size_t first = 0; first < end; first += kQuadsPerCall * 4) {
    // Without room for all the calls at once, each piece is written just before it is drawn.
    if (next_placed == placed.size()) Place(run, first, std::min(end - first, kQuadsPerCall * 4));
    const Placed& piece = placed[next_placed++];
    if (run.shapes.empty()) {
      VertexStream<Vertex>::DrawQuads(piece.vertices, piece.count / 4);
      continue;
    }
    // A shape goes with each vertex, counted from the call's first: here the call's vertices start the layout.
    DescribeCorners(piece.vertices);
    Describe(4, 4, GL_FLOAT, sizeof(Shape), piece.shapes + offsetof(Shape, place));
    Describe(5, 4, GL_FLOAT, sizeof(Shape), piece.shapes + offsetof(Shape, style));
    VertexStream<Vertex>::DrawQuads(0, piece.count / 4);
  }

  if (!run.shapes.empty()) {
    DescribeCorners(0);
    glDisableVertexAttribArray(4);
    glDisableVertexAttribArray(5);
  }
}

int Batch::End() { return Draw(0, run_count_); }

int Batch::Draw(size_t first, size_t last) const { return DrawRuns(first, last, {}); }

int Batch::DrawBefore(size_t first_run, size_t pieces) const {
  // The pieces of a draw call stand in it in the order gathered: those before the count are the first of its corners.
  std::vector<size_t> ends(run_count_);
  for (size_t i = 0; i < std::min(pieces, pieces_.size()); ++i) {
    const Piece& piece = pieces_[i];
    if (piece.run < run_count_) ends[piece.run] = std::max<size_t>(ends[piece.run], piece.first + piece.vertices);
  }
  return DrawRuns(first_run, run_count_, ends);
}

std::array<int, 4> Batch::shown_pixels() const { return Rounded(shown()); }

int Batch::Draw(size_t first, size_t last, const Target& where) const {
  target = where;
  const int calls = DrawRuns(first, last, where.ends);
  target = {};
  return calls;
}

int Batch::DrawRuns(size_t first, size_t last, std::span<const size_t> ends) const {
  const std::array<int, 4> viewport = Landing(Rounded(viewport_));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  const auto end_of = [&](size_t run) { return ends.empty() ? SIZE_MAX : ends[run]; };
  // Where all the corners fit into one mapping of the stream, they are written first; else each piece is written as
  // it is drawn.
  VertexStream<Vertex>& stream = StreamOf<Vertex>(&DescribeCorners);
  size_t bytes = 0;
  for (size_t i = first; i < last; ++i) bytes += StreamBytes(runs_[i], end_of(i));
  placed.clear();
  next_placed = 0;
  if (stream.Map(bytes)) {
    for (size_t i = first; i < last; ++i) {
      const size_t end = std::min(end_of(i), runs_[i].vertices.size());
      for (size_t from = 0; from < end; from += kQuadsPerCall * 4) {
        Place(runs_[i], from, std::min(end - from, kQuadsPerCall * 4));
      }
    }
  }
  stream.Unmap();
  int calls = 0;
  for (size_t i = first; i < last; ++i) {
    if (end_of(i) == 0) continue;
    Draw(runs_[i], end_of(i));
    ++calls;
  }
  // A clear of the next picture must reach every pixel.
  SetScissor(std::nullopt);
  return calls;
}
