#pragma once
// The tab-separated table format of the dataset and of the derived source tables, read
// and written by one reader and one writer that the import and mkdata share: UTF-8 text,
// one record per line, fields separated by tabs, the first line the column names. Values
// never hold tabs or newlines; there is no quoting. Lines end in "\n" ("\r\n" is read).
#include <stdexcept>
#include <string>
#include <vector>

namespace qw {

// An error in an input file: the message is "FILE:LINE: what is wrong" (or "FILE: ..."
// when no line applies).
class InputError : public std::runtime_error {
  public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};
// Throws InputError("FILE:LINE: what"), or "FILE: what" when line is 0 or less.
[[noreturn]] void FailAt(const std::string& file, int line, const std::string& what);

struct TsvTable {
    std::string name; // file name used in error messages
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> rowLines; // source line of each row (1-based), parallel to rows

    const std::string& Name() const { return name; }
    std::size_t Rows() const { return rows.size(); }
    int Line(std::size_t row) const { return rowLines.at(row); }

    // Index of a column; fails "FILE:1: no column NAME" when absent.
    int Column(const std::string& column) const;
    // The field of row r in column c; fails "FILE:LINE: ..." when the row is short.
    const std::string& Field(std::size_t r, int c) const;
    // A whole-number field; fails "FILE:LINE: COLUMN is not a number: TEXT".
    long long Number(std::size_t r, int c) const;

    // The same by column name.
    const std::string& Text(std::size_t row, const std::string& column) const;
    // A whole number within [lo, hi]; fails naming file, line, column and value.
    int Number(std::size_t row, const std::string& column, int lo, int hi) const;
    // Throws InputError("FILE:LINE: what") for the line of a row.
    [[noreturn]] void Fail(std::size_t row, const std::string& what) const;
};

// Reads a table. Fails "FILE: file not found" or "FILE:LINE: expected N fields, got M"
// when a row's field count differs from the header's. A trailing "\r" is dropped and
// empty lines after the header are skipped.
TsvTable ReadTsv(const std::string& path, const std::string& displayName = {});

// Writes a table; fails when a value holds a tab or newline or a row has a different
// field count than the header, naming the path.
void WriteTsv(const std::string& path, const std::vector<std::string>& header,
              const std::vector<std::vector<std::string>>& rows);

} // namespace qw
