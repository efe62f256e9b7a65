#include "platform/lookalike.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

#include "platform/utf8.h"

namespace Lookalike {
namespace {

struct CloseChecker {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

void Require(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode data is missing: ") + u_errorName(status));
}

/// Made once; checking with it from several threads at once is safe.
const USpoofChecker& Checker() {
  static const std::unique_ptr<USpoofChecker, CloseChecker> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, CloseChecker> made(uspoof_open(&status));
    Require(status);
    return made;
  }();
  return *checker;
}

icu::UnicodeString SkeletonOf(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&Checker(), 0, text, skeleton, &status);
  Require(status);
  return skeleton;
}

}  // namespace

std::string Skeleton(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
  const icu::Normalizer2* folded = icu::Normalizer2::getNFKCCasefoldInstance(status);
  Require(status);
  icu::UnicodeString form = compatible->normalize(icu::UnicodeString::fromUTF8(text), status);
  Require(status);
  // Upper case first, so that a capital I and a small l, which look alike, also meet the small i that is I's case.
  form.toUpper(icu::Locale::getRoot());
  icu::UnicodeString key = SkeletonOf(folded->normalize(SkeletonOf(form), status));
  Require(status);
  std::string bytes;
  return key.toUTF8String(bytes);
}

bool HasInvisible(std::string_view text) {
  for (char32_t letter : Utf8::Decode(text)) {
    if (u_hasBinaryProperty(static_cast<UChar32>(letter), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
  }
  return false;
}

}  // namespace Lookalike
