#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// Random texts, and made-up nicknames and slogans.
namespace RandomString {

extern const std::array<std::string_view, 124> sample_names;
/// The first one is empty.
extern const std::array<std::string_view, 48> sample_slogans;

/// `length` characters, each drawn from the alphabet.
std::string Make(std::string_view alphabet, int length);
std::string MakeABC(int length);
std::string MakeABC123(int length);
std::string MakeHanguel(int length);

std::string SelectRandom(std::span<const std::string_view> texts);
std::string SampleName();
std::string SampleSlogan();

}  // namespace RandomString
