#pragma once
// Reading the dataset's tables and turning their texts into the data files' single-byte
// Windows-1252 text. Every error is a std::runtime_error whose message names the file,
// line and value.
#include <stdexcept>
#include <string>

#include "tsv/Tsv.h"

namespace qw::mkdata {

// A dataset table, read by the reader the import writes it with.
using DatasetTable = TsvTable;

// Reads datasetDir/fileName, named "dataset/FILE" in errors ("dataset/FILE: file not
// found", "dataset/FILE:LINE: expected N fields, got M").
DatasetTable ReadDataset(const std::string& datasetDir, const std::string& fileName);

// The Windows-1252 bytes of a UTF-8 text; fails "WHAT: character U+XXXX cannot be
// written in Windows-1252" for a character the code page lacks.
std::string ToCp1252(const std::string& utf8, const std::string& what);
// The same, with the two Nidoran signs of the dataset (U+2640 female, U+2642 male)
// written as `female` and `male`.
std::string ToCp1252Signs(const std::string& utf8, const std::string& what,
                          const std::string& female, const std::string& male);

// Throws std::runtime_error(what + ": " + detail) when a text is longer than max.
void CheckLength(const std::string& what, const std::string& text, std::size_t max);

} // namespace qw::mkdata
