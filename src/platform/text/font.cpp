/*
 * Finds a font for each letter and turns runs of letters into placed glyphs. Font::For asks the
 * fonts of the chain in order through Has, which opens a font on first use and remembers its
 * answer for each letter. Shape then lets HarfBuzz place letters in one font. FreeType and
 * HarfBuzz read the same file, so a glyph index from one is valid in the other.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unicode/uchar.h>

#include <array>
#include <filesystem>

#include "platform/log.h"
#include "platform/utf8.h"

namespace {

std::array<Font, 3> chain = {Font("BMJUA_ttf.ttf", 1.06f, 0.02f), Font("Mplus2-ExtraBold.otf", 0.94f, -0.02f),
                             Font("NanumGothicBold.ttf", 0.94f, 0)};

std::string FindInstalled(const std::string& file) {
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error)) {
      if (entry.path().filename() == file) return entry.path();
    }
  }
  return {};
}

}  // namespace

Font* Font::For(char32_t letter, std::string_view preferred) {
  if (preferred == "Etc/NanumGothicBold" && Last().Has(letter)) return &Last();
  for (Font& font : chain) {
    if (font.Has(letter)) return &font;
  }
  return nullptr;
}

Font& Font::Last() { return chain.back(); }

FT_Face Font::face() {
  // opened_ is set before the attempt, so a missing font is searched for and logged once, and
  // later calls return the null face_.
  if (std::exchange(opened_, true)) return face_;
  static FT_Library library = nullptr;
  if (!library) FT_Init_FreeType(&library);
  const std::string path = FindInstalled(file_);
  if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
    Debug::LogError(std::string("The font ") + file_ + " is not installed");
    return face_ = nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* shapes = hb_face_create(blob, 0);
  shaper_ = hb_font_create(shapes);
  // The font holds a reference to the face and the face one to the blob, so both live on after
  // these calls.
  hb_face_destroy(shapes);
  hb_blob_destroy(blob);
  return face_;
}

bool Font::Has(char32_t letter) {
  // The answer starts as false, and stays so when the font cannot be opened or its glyph fails to
  // load.
  const auto [known, is_new] = has_.try_emplace(letter, false);
  if (!is_new || !face()) return known->second;
  const FT_UInt index = FT_Get_Char_Index(face_, letter);
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return false;
  // The first font maps the letters that it lacks to blank glyphs.
  if (face_->glyph->outline.n_contours == 0) return known->second = Utf8::IsSpace(letter);
  // The second takes the middle dot for an accent, which would vanish in the letter before it.
  return known->second = !u_ispunct(static_cast<UChar32>(letter)) || Shape({&letter, 1}).front().advance > 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view letters) {
  if (!face()) return {};
  static hb_buffer_t* const buffer = hb_buffer_create();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(letters.data()), static_cast<int>(letters.size()), 0,
                      -1);
  hb_buffer_guess_segment_properties(buffer);
  // The guess above also sets a direction; this overrides it, because the layout moves its pen
  // from left to right.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_shape(shaper_, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Places come in font units. With 1000 units to the em and a scale of 1.06, an advance of 500
  // becomes 0.53 of the font size.
  const float unit = scale / face_->units_per_EM;
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 offset{static_cast<float>(places[i].x_offset) * unit,
                      static_cast<float>(places[i].y_offset) * unit + lift};
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) * unit, offset});
  }
  return glyphs;
}
