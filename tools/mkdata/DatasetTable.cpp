#include "mkdata/DatasetTable.h"

#include <cstdio>

#include <QString>

#include "data/Text.h"

namespace qw::mkdata {

DatasetTable ReadDataset(const std::string& datasetDir, const std::string& fileName)
{
    return ReadTsv(datasetDir + "/" + fileName, "dataset/" + fileName);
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
