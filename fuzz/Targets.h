#pragma once
// The checks behind the fuzz targets, shared by the fuzzers and by the unit test that
// replays the inputs they found. Each takes one input and returns what went wrong, or
// an empty text. The program's own errors ("Range check error", ...) are expected
// outcomes of bad data, not findings; a crash, a sanitizer report, an exception of
// another type or a returned problem is one.
#include <string>
#include <string_view>
#include <vector>

namespace qw::fuzz {

// The bytes as Data.rar in a scratch folder, extracted and deleted again: afterwards
// nothing exists outside Data, no link exists, and nothing outside was touched.
std::string ExtractInput(std::string_view bytes);
// Byte 0 picks a file of the load sequence (modulo its length), the rest are its
// bytes, written into a Data folder made from the fixture and read by its reader.
std::string LoadInput(std::string_view bytes);
// The readers alone, on the bytes of one file.
std::string EvolInput(std::string_view bytes);
std::string EffectsInput(std::string_view bytes); // against the fixture's move names
std::string ObjInfoInput(std::string_view bytes);
// Byte 0 picks the capacity (12, 20 or 30), the rest is the field.
std::string CountedTextInput(std::string_view bytes);
std::string AnimScriptInput(std::string_view bytes);

struct Target {
    const char* name;
    std::string (*run)(std::string_view bytes);
};
// Every target by name: "extract", "load", "evol", "effects", "objinfo",
// "countedtext", "animscript".
const std::vector<Target>& Targets();

} // namespace qw::fuzz
