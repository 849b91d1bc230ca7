// The constant tables of the listings: enumerations and DEF definitions.
#include <cctype>
#include <cstdio>

#include "import/Asm.h"

namespace qw::import {

namespace {

// A small recursive-descent evaluator over the expression text.
class Evaluator {
  public:
    Evaluator(std::string_view text, const AsmConstants& c) : s_(text), c_(c) {}

    std::optional<long long> Run()
    {
        auto v = Sum();
        Skip();
        if (!v || pos_ != s_.size())
            return std::nullopt;
        return v;
    }

  private:
    void Skip()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }
    bool Eat(char c)
    {
        Skip();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::string Word()
    {
        Skip();
        std::size_t b = pos_;
        while (pos_ < s_.size() &&
               (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
            ++pos_;
        return std::string(s_.substr(b, pos_ - b));
    }
    std::optional<long long> Sum()
    {
        auto v = Product();
        while (v) {
            if (Eat('+')) {
                auto r = Product();
                if (!r)
                    return std::nullopt;
                *v += *r;
            } else if (Eat('-')) {
                auto r = Product();
                if (!r)
                    return std::nullopt;
                *v -= *r;
            } else
                break;
        }
        return v;
    }
    std::optional<long long> Product()
    {
        auto v = Unary();
        while (v) {
            Skip();
            // "n percent": the listings' percent macro, n * 255 / 100.
            std::size_t save = pos_;
            if (Word() == "percent") {
                *v = *v * 255 / 100;
                continue;
            }
            pos_ = save;
            if (Eat('*')) {
                auto r = Unary();
                if (!r)
                    return std::nullopt;
                *v *= *r;
            } else if (Eat('/')) {
                auto r = Unary();
                if (!r || *r == 0)
                    return std::nullopt;
                *v /= *r;
            } else if (Eat('%')) {
                auto r = Unary();
                if (!r || *r == 0)
                    return std::nullopt;
                *v %= *r;
            } else
                break;
        }
        return v;
    }
    std::optional<long long> Unary()
    {
        if (Eat('-')) {
            auto v = Unary();
            if (!v)
                return std::nullopt;
            return -*v;
        }
        if (Eat('+'))
            return Unary();
        if (Eat('(')) {
            auto v = Sum();
            if (!v || !Eat(')'))
                return std::nullopt;
            return v;
        }
        Skip();
        if (pos_ >= s_.size())
            return std::nullopt;
        char c = s_[pos_];
        if (c == '$' || c == '%' || c == '&' || std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t b = pos_;
            ++pos_;
            while (pos_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[pos_])))
                ++pos_;
            return ParseAsmNumber(s_.substr(b, pos_ - b));
        }
        std::string w = Word();
        if (w.empty())
            return std::nullopt;
        if (w == "HIGH" || w == "LOW") {
            if (!Eat('('))
                return std::nullopt;
            auto v = Sum();
            if (!v || !Eat(')'))
                return std::nullopt;
            return w == "HIGH" ? ((*v >> 8) & 0xff) : (*v & 0xff);
        }
        return c_.Find(w);
    }

    std::string_view s_;
    const AsmConstants& c_;
    std::size_t pos_ = 0;
};

std::string TwoDigits(long long n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}

} // namespace

std::optional<long long> AsmConstants::Evaluate(std::string_view expr) const
{
    return Evaluator(expr, *this).Run();
}

bool AsmConstants::Has(const std::string& name) const
{
    return values_.count(name) != 0 || deferred_.count(name) != 0;
}

std::optional<long long> AsmConstants::Find(const std::string& name) const
{
    if (auto it = values_.find(name); it != values_.end())
        return it->second;
    auto d = deferred_.find(name);
    if (d == deferred_.end() || evaluating_.count(name))
        return std::nullopt;
    evaluating_.insert(name);
    auto v = Evaluate(d->second);
    evaluating_.erase(name);
    return v;
}

void AsmConstants::Set(const std::string& name, long long value)
{
    values_[name] = value;
    deferred_.erase(name);
}

long long AsmConstants::Value(const std::string& expr, const AsmFile& file,
                              const AsmStatement& at) const
{
    if (auto v = Evaluate(expr))
        return *v;
    file.Fail(at, "unknown constant " + expr);
}

std::vector<std::pair<std::string, long long>>
AsmConstants::EnumeratedIn(const std::string& fileName) const
{
    std::vector<std::pair<std::string, long long>> out;
    for (std::size_t i = 0; i < enumerated_.size(); ++i)
        if (enumeratedFile_[i] == fileName)
            out.push_back(enumerated_[i]);
    return out;
}

void AsmConstants::AddFile(const AsmFile& file, const std::set<std::string>& defines)
{
    long long value = 0, step = 1;
    auto enumerate = [&](const std::string& name) {
        Set(name, value);
        enumerated_.emplace_back(name, value);
        enumeratedFile_.push_back(file.Name());
        value += step;
        Set("const_value", value);
    };
    auto eval = [&](const AsmStatement& st, const std::string& expr) {
        return Value(expr, file, st);
    };

    for (const auto& st : file.Statements()) {
        if (!st.ActiveFor(defines) || st.op.empty())
            continue;
        if (st.Is("const_def")) {
            value = st.args.empty() ? 0 : eval(st, st.args[0]);
            step = st.args.size() > 1 ? eval(st, st.args[1]) : 1;
            Set("const_value", value);
        } else if (st.Is("const")) {
            if (st.args.size() != 1)
                file.Fail(st, "const takes one name");
            enumerate(st.args[0]);
        } else if (st.Is("const_skip")) {
            long long n = st.args.empty() ? 1 : eval(st, st.args[0]);
            value += n * step;
            Set("const_value", value);
        } else if (st.Is("const_next")) {
            if (st.args.size() != 1)
                file.Fail(st, "const_next takes one value");
            value = eval(st, st.args[0]);
            Set("const_value", value);
        } else if (st.Is("add_tm") || st.Is("add_hm") || st.Is("add_mt")) {
            // The item files' macros, with the running number __tmhm_value__ (1 when
            // the file has not set it) and the listings' own formulas for HM and tutor
            // numbers.
            if (st.args.size() != 1)
                file.Fail(st, st.op + " takes one move");
            const std::string& move = st.args[0];
            long long tmhm = Find("__tmhm_value__").value_or(1);
            if (st.Is("add_tm")) {
                enumerate("TM_" + move);
                deferred_["TM" + TwoDigits(tmhm) + "_MOVE"] = move;
            } else if (st.Is("add_hm")) {
                enumerate("HM_" + move);
                long long tms = Find("NUM_TMS").value_or(0);
                deferred_["HM" + TwoDigits(tmhm - tms) + "_MOVE"] = move;
            } else {
                auto tms = Find("NUM_TMS");
                auto hms = Find("NUM_HMS");
                if (!tms || !hms)
                    file.Fail(st, "add_mt before NUM_TMS and NUM_HMS");
                deferred_["MT" + TwoDigits(tmhm - *tms - *hms) + "_MOVE"] = move;
            }
            Set(move + "_TMNUM", tmhm);
            Set("__tmhm_value__", tmhm + 1);
        } else if (st.Is("DEF")) {
            // DEF NAME EQU expr | DEF NAME = expr | DEF NAME += expr | DEF NAME EQUS "..."
            std::string rest = st.operands;
            std::size_t sp = 0;
            while (sp < rest.size() && !std::isspace(static_cast<unsigned char>(rest[sp])))
                ++sp;
            std::string name = rest.substr(0, sp);
            std::string tail = Trim(std::string_view(rest).substr(sp));
            std::string kind, expr;
            if (tail.rfind("EQUS", 0) == 0)
                continue; // string macros are not numbers
            if (tail.rfind("EQU", 0) == 0) {
                kind = "=";
                expr = Trim(std::string_view(tail).substr(3));
            } else if (tail.rfind("+=", 0) == 0) {
                kind = "+=";
                expr = Trim(std::string_view(tail).substr(2));
            } else if (tail.rfind("-=", 0) == 0) {
                kind = "-=";
                expr = Trim(std::string_view(tail).substr(2));
            } else if (tail.rfind("=", 0) == 0) {
                kind = "=";
                expr = Trim(std::string_view(tail).substr(1));
            } else {
                continue; // rb / rw structure offsets and the like: not needed
            }
            if (name.find('{') != std::string::npos || name.find('\\') != std::string::npos)
                continue;
            if (kind == "=") {
                if (auto v = Evaluate(expr))
                    Set(name, *v);
                else
                    deferred_[name] = expr;
            } else {
                auto cur = Find(name);
                auto v = Evaluate(expr);
                if (!cur || !v)
                    file.Fail(st, "cannot evaluate " + name + " " + kind + " " + expr);
                Set(name, kind == "+=" ? *cur + *v : *cur - *v);
            }
        }
    }
}

} // namespace qw::import
