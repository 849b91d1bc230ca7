#include "import/Asm.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace qw::import {

std::string Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

namespace {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '#' ||
           c == '@';
}

// Splits off a ';' comment that is not inside a string.
void SplitComment(const std::string& line, std::string& code, std::string& comment)
{
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            inString = !inString;
        else if (c == ';' && !inString) {
            code = line.substr(0, i);
            comment = Trim(std::string_view(line).substr(i + 1));
            return;
        }
    }
    code = line;
    comment.clear();
}

std::vector<std::string> SplitArgs(const std::string& text)
{
    std::vector<std::string> out;
    if (Trim(text).empty())
        return out;
    int depth = 0;
    bool inString = false;
    std::string cur;
    for (char c : text) {
        if (c == '"')
            inString = !inString;
        if (!inString) {
            if (c == '(' || c == '{' || c == '[')
                ++depth;
            else if (c == ')' || c == '}' || c == ']')
                --depth;
            else if (c == ',' && depth == 0) {
                out.push_back(Trim(cur));
                cur.clear();
                continue;
            }
        }
        cur += c;
    }
    out.push_back(Trim(cur));
    return out;
}

// Parses "DEF(_GOLD)" or "!DEF(_GOLD)" into a condition.
std::optional<AsmCondition> ParseDefCondition(std::string_view expr)
{
    std::string e = Trim(expr);
    bool negate = false;
    if (!e.empty() && e[0] == '!') {
        negate = true;
        e = Trim(std::string_view(e).substr(1));
    }
    if (e.size() < 6 || !EqualNoCase(std::string_view(e).substr(0, 4), "DEF(") || e.back() != ')')
        return std::nullopt;
    std::string sym = Trim(std::string_view(e).substr(4, e.size() - 5));
    if (sym.empty())
        return std::nullopt;
    return AsmCondition{sym, !negate};
}

} // namespace

bool AsmStatement::Is(std::string_view name) const
{
    return EqualNoCase(op, name);
}

bool AsmStatement::ActiveFor(const std::set<std::string>& defines) const
{
    for (const auto& c : conditions)
        if ((defines.count(c.symbol) != 0) != c.defined)
            return false;
    return true;
}

AsmFile AsmFile::Load(const std::string& path, const std::string& displayName)
{
    std::string name = displayName.empty() ? path : displayName;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        FailAt(name, 0, "file not found");
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), name);
}

AsmFile AsmFile::Parse(const std::string& text, const std::string& displayName)
{
    AsmFile f;
    f.name_ = displayName;

    // Raw lines, "\r" removed.
    std::vector<std::string> lines;
    {
        std::string cur;
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(cur);
                cur.clear();
            } else if (c != '\r')
                cur += c;
        }
        if (!cur.empty())
            lines.push_back(cur);
    }

    // One frame per open IF: the conditions that hold in its current branch.
    struct Frame {
        std::vector<AsmCondition> previous; // negations of the branches before
        std::vector<AsmCondition> current;  // the current branch's condition(s)
        int line = 0;
        bool sawElse = false;
    };
    std::vector<Frame> frames;
    auto activeConditions = [&]() {
        std::vector<AsmCondition> all;
        for (const auto& fr : frames) {
            all.insert(all.end(), fr.previous.begin(), fr.previous.end());
            all.insert(all.end(), fr.current.begin(), fr.current.end());
        }
        return all;
    };

    AsmMacro* macro = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        std::string code, comment;
        SplitComment(lines[i], code, comment);

        if (macro) {
            std::string t = Trim(code);
            if (EqualNoCase(t, "ENDM")) {
                macro = nullptr;
                continue;
            }
            macro->body.push_back(lines[i]);
            continue;
        }

        // Continued lines.
        while (true) {
            std::string t = Trim(code);
            if (t.empty() || t.back() != '\\' || i + 1 >= lines.size())
                break;
            // A trailing "\1"-style macro argument is not a continuation.
            if (t.size() >= 2 && std::isdigit(static_cast<unsigned char>(t[t.size() - 2])))
                break;
            t.pop_back();
            std::string nextCode, nextComment;
            ++i;
            SplitComment(lines[i], nextCode, nextComment);
            code = t + " " + nextCode;
            if (!nextComment.empty())
                comment = comment.empty() ? nextComment : comment + " " + nextComment;
        }

        std::string t = Trim(code);
        if (t.empty()) {
            if (!comment.empty()) {
                // A comment-only line is kept as a statement without op; some tables
                // use them as captions ("; morn").
                AsmStatement st;
                st.line = lineNo;
                st.comment = comment;
                st.conditions = activeConditions();
                f.statements_.push_back(std::move(st));
            }
            continue;
        }

        AsmStatement st;
        st.line = lineNo;
        st.comment = comment;

        // Label: an identifier at the start followed by ':' or '::'.
        std::size_t p = 0;
        if (!std::isspace(static_cast<unsigned char>(code[0]))) {
            std::string_view cv(t);
            std::size_t q = 0;
            while (q < cv.size() && IsIdentChar(cv[q]))
                ++q;
            if (q > 0 && q < cv.size() && cv[q] == ':') {
                st.label = std::string(cv.substr(0, q));
                ++q;
                if (q < cv.size() && cv[q] == ':')
                    ++q;
                t = Trim(cv.substr(q));
            }
        }
        // Operation and operands.
        while (p < t.size() && !std::isspace(static_cast<unsigned char>(t[p])))
            ++p;
        st.op = t.substr(0, p);
        st.operands = Trim(std::string_view(t).substr(p));

        if (st.label.empty() && st.op.empty())
            continue;

        if (st.Is("MACRO")) {
            AsmMacro m;
            m.name = st.operands;
            m.line = lineNo;
            f.macros_.push_back(std::move(m));
            macro = &f.macros_.back();
            continue;
        }
        if (st.Is("IF")) {
            auto c = ParseDefCondition(st.operands);
            if (!c)
                f.Fail(lineNo, "unknown condition: " + st.operands);
            Frame fr;
            fr.current = {*c};
            fr.line = lineNo;
            frames.push_back(std::move(fr));
            continue;
        }
        if (st.Is("ELIF")) {
            if (frames.empty() || frames.back().sawElse)
                f.Fail(lineNo, "ELIF without IF");
            auto c = ParseDefCondition(st.operands);
            if (!c)
                f.Fail(lineNo, "unknown condition: " + st.operands);
            Frame& fr = frames.back();
            for (const auto& cur : fr.current)
                fr.previous.push_back(AsmCondition{cur.symbol, !cur.defined});
            fr.current = {*c};
            continue;
        }
        if (st.Is("ELSE")) {
            if (frames.empty() || frames.back().sawElse)
                f.Fail(lineNo, "ELSE without IF");
            Frame& fr = frames.back();
            for (const auto& cur : fr.current)
                fr.previous.push_back(AsmCondition{cur.symbol, !cur.defined});
            fr.current.clear();
            fr.sawElse = true;
            continue;
        }
        if (st.Is("ENDC")) {
            if (frames.empty())
                f.Fail(lineNo, "ENDC without IF");
            frames.pop_back();
            continue;
        }
        if (st.Is("ENDM"))
            f.Fail(lineNo, "ENDM without MACRO");

        st.args = SplitArgs(st.operands);
        st.conditions = activeConditions();
        f.statements_.push_back(std::move(st));
    }
    if (macro)
        f.Fail(macro->line, "MACRO " + macro->name + " without ENDM");
    if (!frames.empty())
        f.Fail(frames.back().line, "IF without ENDC");
    return f;
}

std::vector<AsmStatement> AsmFile::Active(const std::set<std::string>& defines) const
{
    std::vector<AsmStatement> out;
    for (const auto& st : statements_)
        if (st.ActiveFor(defines))
            out.push_back(st);
    return out;
}

std::optional<std::vector<AsmStatement>> AsmFile::Block(const std::string& label,
                                                        const std::set<std::string>& defines) const
{
    auto it = std::find_if(statements_.begin(), statements_.end(),
                           [&](const AsmStatement& s) { return s.label == label; });
    if (it == statements_.end())
        return std::nullopt;
    std::vector<AsmStatement> out;
    AsmStatement first = *it;
    first.label.clear();
    if (!first.op.empty() && first.ActiveFor(defines))
        out.push_back(first);
    for (++it; it != statements_.end(); ++it) {
        if (!it->label.empty() && it->label[0] != '.')
            break;
        if (it->ActiveFor(defines))
            out.push_back(*it);
    }
    return out;
}

std::vector<std::string> AsmFile::Labels() const
{
    std::vector<std::string> out;
    for (const auto& st : statements_)
        if (!st.label.empty())
            out.push_back(st.label);
    return out;
}

void AsmFile::Fail(const AsmStatement& at, const std::string& what) const
{
    FailAt(name_, at.line, what);
}

void AsmFile::Fail(int line, const std::string& what) const
{
    FailAt(name_, line, what);
}

std::optional<long long> ParseAsmNumber(std::string_view text)
{
    std::string t = Trim(text);
    if (t.empty())
        return std::nullopt;
    bool neg = false;
    std::size_t p = 0;
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        p = 1;
    }
    int base = 10;
    if (p < t.size() && t[p] == '$') {
        base = 16;
        ++p;
    } else if (p < t.size() && t[p] == '%') {
        base = 2;
        ++p;
    } else if (p < t.size() && t[p] == '&') {
        base = 8;
        ++p;
    }
    if (p >= t.size())
        return std::nullopt;
    long long v = 0;
    auto [ptr, ec] = std::from_chars(t.data() + p, t.data() + t.size(), v, base);
    if (ec != std::errc() || ptr != t.data() + t.size())
        return std::nullopt;
    return neg ? -v : v;
}

std::optional<std::string> Unquote(std::string_view arg)
{
    std::string t = Trim(arg);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"')
        return std::nullopt;
    return t.substr(1, t.size() - 2);
}

} // namespace qw::import
