/*
 * Cuts an SVG text around the value of its root's view box, so that the box can be replaced and
 * styles added without parsing the rest. The constructor makes the pieces, the setters change the
 * box or collect styles, and Text joins them again.
 */
#include "tools/bake/svg_source.h"

#include "tools/bake/support.h"

namespace bake {

SvgSource::SvgSource(std::string text, std::string where) : where_(std::move(where)) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const size_t root = text.find("<svg");
  const size_t attribute = text.find(kAttribute, root);
  // A missing root or attribute gives npos, which also lands here; so does a view box that belongs
  // to a later element.
  if (attribute >= text.find('>', root)) throw Error(where_, "no <svg> with a viewBox");
  const size_t start = attribute + kAttribute.size();
  const size_t end = text.find('"', start);
  const size_t close = text.rfind("</svg>");
  if (close == text.npos || close < end) throw Error(where_, "<svg> is not closed");
  head_ = text.substr(0, attribute);
  body_ = text.substr(end + 1, close - end - 1);
  SetViewBox(text.substr(start, end - start));
}

void SvgSource::SetShown(const std::string& id, bool shown) {
  if (body_.find("id=\"" + id + "\"") == body_.npos) throw Error(where_, "no element with the id '" + id + "'");
  // Of two such rules for one id the later wins, so the last call decides.
  AddStyle("#" + id + "{display:" + (shown ? "inline" : "none") + "!important}");
}

void SvgSource::SetViewBox(const std::string& box) {
  const std::vector<double> numbers = Numbers(box, 4, where_);
  if (numbers[2] <= 0 || numbers[3] <= 0) throw Error(where_, "the view box is empty");
  view_box_ = box;
}

double SvgSource::Aspect() const {
  // SetViewBox stored only a box with positive sizes, so "0 0 4 2" gives 2 and the divisor is
  // never zero.
  const std::vector<double> numbers = Numbers(view_box_, 4, where_);
  return numbers[2] / numbers[3];
}

std::string SvgSource::Text() const {
  // The view box must fill the sprite to its last pixel whatever the rounding, or tiles would show seams.
  const bool sets_fit = (head_ + body_.substr(0, body_.find('>'))).find("preserveAspectRatio") != std::string::npos;
  return head_ + "viewBox=\"" + view_box_ + (sets_fit ? "\"" : "\" preserveAspectRatio=\"none\"") + body_ +
         "<style><![CDATA[" + style_ + "]]></style></svg>";
}

}  // namespace bake
