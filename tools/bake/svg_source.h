#pragma once

#include <string>

namespace bake {

/// The text of an SVG file, edited into one of its variants. Its errors are thrown at `where`.
class SvgSource {
 public:
  SvgSource(std::string text, std::string where);

  /// Lays a stylesheet over those that came before it.
  void AddStyle(const std::string& css) { style_ += css; }
  void SetShown(const std::string& id, bool shown);
  void SetViewBox(const std::string& box);

  /// Width over height of the view box.
  double Aspect() const;
  std::string Text() const;

 private:
  std::string where_;
  std::string head_;  ///< Up to the root's view box.
  std::string view_box_;
  std::string body_;  ///< From the view box up to the root's closing tag.
  std::string style_;
};

}  // namespace bake
