#include "tsv/Tsv.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace qw {

namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    while (true) {
        std::size_t e = line.find('\t', b);
        if (e == std::string::npos) {
            out.push_back(line.substr(b));
            return out;
        }
        out.push_back(line.substr(b, e - b));
        b = e + 1;
    }
}

} // namespace

void FailAt(const std::string& file, int line, const std::string& what)
{
    if (line > 0)
        throw InputError(file + ":" + std::to_string(line) + ": " + what);
    throw InputError(file + ": " + what);
}

int TsvTable::Column(const std::string& column) const
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == column)
            return static_cast<int>(i);
    FailAt(name, 1, "no column " + column);
}

const std::string& TsvTable::Field(std::size_t r, int c) const
{
    if (r >= rows.size())
        FailAt(name, 0, "row " + std::to_string(r + 1) + " is missing");
    if (c < 0 || static_cast<std::size_t>(c) >= rows[r].size())
        FailAt(name, rowLines[r], "the row has no field " + std::to_string(c + 1));
    return rows[r][static_cast<std::size_t>(c)];
}

long long TsvTable::Number(std::size_t r, int c) const
{
    const std::string& f = Field(r, c);
    long long v = 0;
    auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
    if (f.empty() || ec != std::errc() || ptr != f.data() + f.size())
        FailAt(name, rowLines[r], header[static_cast<std::size_t>(c)] + " is not a number: " + f);
    return v;
}

const std::string& TsvTable::Text(std::size_t row, const std::string& column) const
{
    return Field(row, Column(column));
}

int TsvTable::Number(std::size_t row, const std::string& column, int lo, int hi) const
{
    const std::string& s = Text(row, column);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size())
        Fail(row, column + " is not a whole number: \"" + s + "\"");
    if (v < lo || v > hi)
        Fail(row, column + " " + s + " is out of range " + std::to_string(lo) + ".." +
                      std::to_string(hi));
    return v;
}

void TsvTable::Fail(std::size_t row, const std::string& what) const
{
    FailAt(name, Line(row), what);
}

TsvTable ReadTsv(const std::string& path, const std::string& displayName)
{
    TsvTable t;
    t.name = displayName.empty() ? path : displayName;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        FailAt(t.name, 0, "file not found");
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNo == 1) {
            t.header = SplitTabs(line);
            continue;
        }
        if (line.empty())
            continue;
        auto fields = SplitTabs(line);
        if (fields.size() != t.header.size())
            FailAt(t.name, lineNo,
                   "expected " + std::to_string(t.header.size()) + " fields, got " +
                       std::to_string(fields.size()));
        t.rows.push_back(std::move(fields));
        t.rowLines.push_back(lineNo);
    }
    if (lineNo == 0)
        FailAt(t.name, 0, "empty table (no header line)");
    return t;
}

void WriteTsv(const std::string& path, const std::vector<std::string>& header,
              const std::vector<std::vector<std::string>>& rows)
{
    std::ostringstream out;
    auto writeRow = [&](const std::vector<std::string>& row, std::size_t index) {
        if (row.size() != header.size())
            FailAt(path, 0,
                   "row " + std::to_string(index) + " has " + std::to_string(row.size()) +
                       " fields, the header " + std::to_string(header.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i].find_first_of("\t\r\n") != std::string::npos)
                FailAt(path, 0, "row " + std::to_string(index) + " holds a tab or line break");
            if (i)
                out << '\t';
            out << row[i];
        }
        out << '\n';
    };
    writeRow(header, 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        writeRow(rows[r], r + 1);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        FailAt(path, 0, "cannot create the file");
    const std::string s = out.str();
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
    if (!f)
        FailAt(path, 0, "cannot write the file");
}

} // namespace qw
