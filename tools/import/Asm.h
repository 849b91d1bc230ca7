#pragma once
// Reading the games' assembly data listings as data: statements (label, operation,
// comma-separated arguments, comment), the version blocks `IF DEF(_GOLD)` / `ELIF` /
// `ELSE` / `ENDC` around them, and the constant enumerations (`const_def`, `const`,
// `DEF X EQU expr`) that every table refers to. Nothing is assembled; macro bodies
// are kept apart and never expanded. Every error names the file and line.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tsv/Tsv.h"

namespace qw::import {

// An error of the import: the message is "FILE:LINE: what is wrong" (or "FILE: ..."
// when no line applies). `FailAt` (tsv/Tsv.h) throws it.
using ImportError = InputError;

// One condition of a version block: the statement is read only when `symbol` is
// defined (defined == true) or only when it is not (defined == false).
struct AsmCondition {
    std::string symbol; // "_GOLD", "_SILVER", "_RED", "_BLUE"
    bool defined = true;
    bool operator==(const AsmCondition&) const = default;
};

// One statement of a listing. Continued lines (ending in '\') are joined; `line` is
// the first of them. A line holding only a label is a statement with an empty op.
struct AsmStatement {
    int line = 0;
    std::string label;                    // "BulbasaurEvosAttacks", ".Shore_Old" (colons removed)
    std::string op;                       // "db", "const", "evolve", "DEF", ... as written
    std::string operands;                 // the text after op, trimmed (comment removed)
    std::vector<std::string> args;        // operands split at top-level commas, trimmed
    std::string comment;                  // the text after ';', trimmed
    std::vector<AsmCondition> conditions; // the version blocks it stands in

    // Case-insensitive comparison of op ("IF" and "if" are the same directive).
    bool Is(std::string_view name) const;
    // True when the statement is read in a build that defines exactly `defines`.
    bool ActiveFor(const std::set<std::string>& defines) const;
};

// A macro definition (MACRO name ... ENDM); kept for reference, never expanded.
struct AsmMacro {
    std::string name;
    int line = 0;
    std::vector<std::string> body; // raw lines between MACRO and ENDM
};

class AsmFile {
  public:
    // Reads and splits a listing. `displayName` is what error messages call the file
    // (defaults to path). A missing file fails with "FILE: file not found".
    static AsmFile Load(const std::string& path, const std::string& displayName = {});
    // Splits listing text already in memory (tests, fixtures).
    static AsmFile Parse(const std::string& text, const std::string& displayName);

    const std::string& Name() const { return name_; }
    // Every statement outside macro bodies, in file order, with its conditions.
    const std::vector<AsmStatement>& Statements() const { return statements_; }
    // The statements read in a build defining `defines` (e.g. {"_GOLD"}; {} for none).
    std::vector<AsmStatement> Active(const std::set<std::string>& defines = {}) const;
    const std::vector<AsmMacro>& Macros() const { return macros_; }

    // The statements after label `label` up to the next global label (a label not
    // beginning with '.'), active for `defines`. Empty optional when the label is absent.
    std::optional<std::vector<AsmStatement>> Block(const std::string& label,
                                                   const std::set<std::string>& defines = {}) const;
    // Labels in file order (global and local).
    std::vector<std::string> Labels() const;

    [[noreturn]] void Fail(const AsmStatement& at, const std::string& what) const;
    [[noreturn]] void Fail(int line, const std::string& what) const;

  private:
    std::string name_;
    std::vector<AsmStatement> statements_;
    std::vector<AsmMacro> macros_;
};

// A number as the listings write it: decimal, $hex, %binary, &octal, optional sign.
std::optional<long long> ParseAsmNumber(std::string_view text);
// The text between the double quotes of a string argument ("POUND" -> POUND);
// empty optional when the argument is not a quoted string.
std::optional<std::string> Unquote(std::string_view arg);
std::string Trim(std::string_view s);

// The symbols defined by constant files: the `const_def [start[, step]]` / `const` /
// `const_skip [n]` / `const_next n` enumerations (with `const_value`), `DEF X EQU e`,
// `DEF X = e`, `DEF X += e`, and the item files' `add_tm X` / `add_hm X` / `add_mt X`
// (TM_X / HM_X item numbers, X_TMNUM, TMnn_MOVE / HMnn_MOVE / MTnn_MOVE). A definition
// whose expression names a symbol not yet known is kept and evaluated when asked for.
class AsmConstants {
  public:
    // Adds the definitions of one file (statements active for `defines`).
    void AddFile(const AsmFile& file, const std::set<std::string>& defines = {});
    void Set(const std::string& name, long long value);

    bool Has(const std::string& name) const;
    std::optional<long long> Find(const std::string& name) const;
    // The value of a symbol or expression; fails with the statement's file and line
    // ("unknown constant X") when it cannot be evaluated.
    long long Value(const std::string& expr, const AsmFile& file, const AsmStatement& at) const;
    // Expression evaluation: numbers, symbols, + - * / % ( ), unary -, `n percent`
    // (n * 255 / 100) and `HIGH(x)`/`LOW(x)`. Empty optional when a symbol is unknown
    // or the text is not an expression.
    std::optional<long long> Evaluate(std::string_view expr) const;

    // Every name defined by an enumeration (`const`) in order of definition, with its
    // value; useful to turn numbers back into names.
    const std::vector<std::pair<std::string, long long>>& Enumerated() const { return enumerated_; }
    // The enumerated names of the file `fileName` (as AsmFile::Name()) in order.
    std::vector<std::pair<std::string, long long>> EnumeratedIn(const std::string& fileName) const;

  private:
    std::map<std::string, long long> values_;
    std::map<std::string, std::string> deferred_; // name -> expression
    std::vector<std::pair<std::string, long long>> enumerated_;
    std::vector<std::string> enumeratedFile_; // parallel to enumerated_
    mutable std::set<std::string> evaluating_;
};

} // namespace qw::import
