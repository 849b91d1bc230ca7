#pragma once
// The dataset's table format and the derived tables of the sources: UTF-8 text, one
// record per line, fields separated by tabs, the first line the column names. Values
// never hold tabs or newlines; there is no quoting. Lines end in "\n".
#include <string>
#include <vector>

namespace qw::import {

struct TsvTable {
    std::string name; // file name used in error messages
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> rowLines; // source line of each row (1-based), parallel to rows

    // Index of a column; fails "FILE:1: no column NAME" when absent.
    int Column(const std::string& column) const;
    // The field of row r in column c; fails "FILE:LINE: ..." when the row is short.
    const std::string& Field(std::size_t r, int c) const;
    // A whole-number field; fails "FILE:LINE: COLUMN is not a number: TEXT".
    long long Number(std::size_t r, int c) const;
};

// Reads a table. Fails "FILE: file not found" or "FILE:LINE: expected N fields, got M"
// when a row's field count differs from the header's. A trailing "\r" is dropped.
TsvTable ReadTsv(const std::string& path, const std::string& displayName = {});

// Writes a table; fails when a value holds a tab or newline or a row has a different
// field count than the header. Throws ImportError naming the path.
void WriteTsv(const std::string& path, const std::vector<std::string>& header,
              const std::vector<std::vector<std::string>>& rows);

} // namespace qw::import
