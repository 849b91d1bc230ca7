#include "mkdata/DatasetTable.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include <QString>

#include "data/Text.h"

namespace qw::mkdata {

namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    while (true) {
        std::size_t e = line.find('\t', b);
        out.push_back(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos)
            return out;
        b = e + 1;
    }
}

} // namespace

DatasetTable DatasetTable::Read(const std::string& datasetDir, const std::string& fileName)
{
    DatasetTable t;
    t.name_ = "dataset/" + fileName;
    std::ifstream in(datasetDir + "/" + fileName, std::ios::binary);
    if (!in)
        throw std::runtime_error(t.name_ + ": file not found");
    std::string line;
    int lineNo = 0;
    std::size_t width = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto fields = SplitTabs(line);
        if (lineNo == 1) {
            for (std::size_t i = 0; i < fields.size(); ++i)
                t.columns_[fields[i]] = i;
            width = fields.size();
            continue;
        }
        if (line.empty())
            continue;
        if (fields.size() != width)
            throw std::runtime_error(t.name_ + ":" + std::to_string(lineNo) + ": expected " +
                                     std::to_string(width) + " fields, got " +
                                     std::to_string(fields.size()));
        t.rows_.push_back(std::move(fields));
        t.lines_.push_back(lineNo);
    }
    if (lineNo == 0)
        throw std::runtime_error(t.name_ + ": empty file");
    return t;
}

const std::string& DatasetTable::Text(std::size_t row, const std::string& column) const
{
    auto it = columns_.find(column);
    if (it == columns_.end())
        throw std::runtime_error(name_ + ":1: no column " + column);
    return rows_.at(row)[it->second];
}

int DatasetTable::Number(std::size_t row, const std::string& column, int lo, int hi) const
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

void DatasetTable::Fail(std::size_t row, const std::string& what) const
{
    throw std::runtime_error(name_ + ":" + std::to_string(lines_.at(row)) + ": " + what);
}

std::string ToCp1252Signs(const std::string& utf8, const std::string& what,
                          const std::string& female, const std::string& male)
{
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string out;
    for (QChar ch : text) {
        if (ch.unicode() == 0x2640) {
            out += female;
            continue;
        }
        if (ch.unicode() == 0x2642) {
            out += male;
            continue;
        }
        QString one(ch);
        if (ch.isSurrogate() || ch.unicode() == 0xFFFD || !IsAnsiRepresentable(one)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(ch.unicode()));
            throw std::runtime_error(what + ": character " + buf +
                                     " cannot be written in Windows-1252");
        }
        out += ToAnsi(one);
    }
    return out;
}

std::string ToCp1252(const std::string& utf8, const std::string& what)
{
    if (utf8.find("\xE2\x99\x80") != std::string::npos ||
        utf8.find("\xE2\x99\x82") != std::string::npos)
        throw std::runtime_error(what + ": the signs of the two Nidoran belong only in names");
    return ToCp1252Signs(utf8, what, "", "");
}

void CheckLength(const std::string& what, const std::string& text, std::size_t max)
{
    if (text.size() > max)
        throw std::runtime_error(what + " is " + std::to_string(text.size()) +
                                 " characters long (at most " + std::to_string(max) + "): \"" +
                                 text + "\"");
}

} // namespace qw::mkdata
