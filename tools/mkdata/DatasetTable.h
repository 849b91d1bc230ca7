#pragma once
// Reading the dataset's tables (UTF-8, tab-separated, header line of column names) and
// turning their texts into the data files' single-byte Windows-1252 text. Every error
// is a std::runtime_error whose message names the file, line and value.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace qw::mkdata {

class DatasetTable {
  public:
    // Reads datasetDir/fileName; fails "dataset/FILE: file not found" and the like.
    static DatasetTable Read(const std::string& datasetDir, const std::string& fileName);

    const std::string& Name() const { return name_; }
    std::size_t Rows() const { return rows_.size(); }
    int Line(std::size_t row) const { return lines_[row]; }
    // The value of a column in a row; fails when the column does not exist.
    const std::string& Text(std::size_t row, const std::string& column) const;
    // A whole number within [lo, hi]; fails naming file, line, column and value.
    int Number(std::size_t row, const std::string& column, int lo, int hi) const;
    // "FILE:LINE: what" as the message of a thrown error.
    [[noreturn]] void Fail(std::size_t row, const std::string& what) const;

  private:
    std::string name_;
    std::map<std::string, std::size_t> columns_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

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
