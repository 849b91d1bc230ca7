#include <gtest/gtest.h>

#include "import/Asm.h"

using namespace qw::import;

namespace {

const char* kListing = R"(; caption
MACRO move
	db \1 ; animation
ENDM

FirstLabel::
	db 1, $1f, %101 ; three numbers
.local: db "A;B", 2
	tmhm CUT, FLY, \
	     SURF
IF DEF(_GOLD)
	db GOLD_ONLY
ELIF DEF(_SILVER)
	IF DEF(_EXTRA)
	db SILVER_EXTRA
	ENDC
	db SILVER_ONLY
ELSE
	db NEITHER
ENDC
Second:
	db 0
)";

std::vector<std::string> Ops(const std::vector<AsmStatement>& sts)
{
    std::vector<std::string> out;
    for (const auto& s : sts)
        if (!s.op.empty())
            out.push_back(s.operands);
    return out;
}

} // namespace

TEST(AsmFile, SplitsLabelsArgumentsCommentsAndContinuations)
{
    AsmFile f = AsmFile::Parse(kListing, "t.asm");
    ASSERT_EQ(f.Macros().size(), 1u);
    EXPECT_EQ(f.Macros()[0].name, "move");
    auto block = f.Block("FirstLabel");
    ASSERT_TRUE(block);
    // The local label belongs to the block; the version blocks are filtered.
    auto ops = Ops(*block);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0], "1, $1f, %101");
    EXPECT_EQ(ops[3], "NEITHER");
    const AsmStatement& db = (*block)[0];
    EXPECT_EQ(db.line, 7);
    EXPECT_EQ(db.comment, "three numbers");
    EXPECT_EQ(db.args, (std::vector<std::string>{"1", "$1f", "%101"}));
    EXPECT_EQ((*block)[1].args[0], "\"A;B\"");
    EXPECT_EQ((*block)[2].args, (std::vector<std::string>{"CUT", "FLY", "SURF"}));
    EXPECT_EQ((*block)[2].line, 9);
    EXPECT_FALSE(f.Block("Missing"));
}

TEST(AsmFile, VersionBlocksSelectByDefinedSymbols)
{
    AsmFile f = AsmFile::Parse(kListing, "t.asm");
    auto args = [&](std::set<std::string> defs) {
        std::vector<std::string> out;
        auto block = f.Block("FirstLabel", defs);
        for (const auto& s : *block)
            if (s.Is("db") && s.args.size() == 1)
                out.push_back(s.args[0]);
        return out;
    };
    EXPECT_EQ(args({"_GOLD"}), std::vector<std::string>{"GOLD_ONLY"});
    EXPECT_EQ(args({"_SILVER"}), std::vector<std::string>{"SILVER_ONLY"});
    EXPECT_EQ(args({"_SILVER", "_EXTRA"}),
              (std::vector<std::string>{"SILVER_EXTRA", "SILVER_ONLY"}));
    EXPECT_EQ(args({"_GOLD", "_SILVER"}), std::vector<std::string>{"GOLD_ONLY"});
}

TEST(AsmFile, BadShapesNameFileAndLine)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"\tdb 1\nIF DEF(_GOLD)\n\tdb 2\n", "x.asm:2: IF without ENDC"},
        {"\tdb 1\nENDC\n", "x.asm:2: ENDC without IF"},
        {"IF _GOLD == 1\nENDC\n", "x.asm:1: unknown condition: _GOLD == 1"},
        {"MACRO m\n\tdb 1\n", "x.asm:1: MACRO m without ENDM"},
        {"IF DEF(_A)\nELSE\nELSE\nENDC\n", "x.asm:3: ELSE without IF"},
    };
    for (const auto& c : cases) {
        try {
            AsmFile::Parse(c.text, "x.asm");
            ADD_FAILURE() << c.text;
        } catch (const ImportError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_THROW(AsmFile::Load("/nonexistent/file.asm", "file.asm"), ImportError);
}

TEST(AsmConstants, EnumerationsDefinitionsAndTmNumbers)
{
    AsmFile f = AsmFile::Parse(R"(
	const_def
	const ZERO
	const ONE
	const_skip
	const THREE
	const_next 10
	const TEN
DEF AFTER EQU const_value
	const_def $7f, -1
	const DOWN1
	const DOWN2
DEF LATE EQU LATER_NAME + 1
DEF PCT EQU 50 percent + 1
DEF __tmhm_value__ = 1
DEF TM01 EQU const_value
	add_tm DYNAMICPUNCH
	add_tm HEADBUTT
DEF NUM_TMS EQU __tmhm_value__ - 1
	add_hm CUT
DEF NUM_HMS EQU __tmhm_value__ - NUM_TMS - 1
	add_mt FLAMETHROWER
)",
                               "c.asm");
    AsmConstants c;
    c.AddFile(f);
    EXPECT_EQ(c.Find("ZERO"), 0);
    EXPECT_EQ(c.Find("ONE"), 1);
    EXPECT_EQ(c.Find("THREE"), 3);
    EXPECT_EQ(c.Find("TEN"), 10);
    EXPECT_EQ(c.Find("AFTER"), 11);
    EXPECT_EQ(c.Find("DOWN1"), 0x7f);
    EXPECT_EQ(c.Find("DOWN2"), 0x7e);
    EXPECT_EQ(c.Find("PCT"), 128);
    EXPECT_EQ(c.Find("LATE"), std::nullopt); // not yet known
    c.Set("LATER_NAME", 4);
    EXPECT_EQ(c.Find("LATE"), 5);
    EXPECT_EQ(c.Find("TM_DYNAMICPUNCH"), 0x7d);
    EXPECT_EQ(c.Find("HEADBUTT_TMNUM"), 2);
    EXPECT_EQ(c.Find("NUM_TMS"), 2);
    EXPECT_EQ(c.Find("CUT_TMNUM"), 3);
    EXPECT_EQ(c.Find("FLAMETHROWER_TMNUM"), 4);
    c.Set("HEADBUTT", 29);
    c.Set("CUT", 15);
    c.Set("FLAMETHROWER", 53);
    EXPECT_EQ(c.Find("TM02_MOVE"), 29);
    EXPECT_EQ(c.Find("HM01_MOVE"), 15);
    EXPECT_EQ(c.Find("MT01_MOVE"), 53);
    EXPECT_EQ(c.Evaluate("(ONE + 2) * -2"), -6);
    EXPECT_EQ(c.Evaluate("HIGH($1234) + LOW($1234)"), 0x12 + 0x34);
    EXPECT_EQ(c.EnumeratedIn("c.asm").size(), 9u);
    try {
        c.Value("NOPE", f, f.Statements()[1]);
        ADD_FAILURE();
    } catch (const ImportError& e) {
        EXPECT_EQ(std::string(e.what()), "c.asm:3: unknown constant NOPE");
    }
}

TEST(AsmNumbers, Forms)
{
    EXPECT_EQ(ParseAsmNumber("$bf"), 0xbf);
    EXPECT_EQ(ParseAsmNumber("%101"), 5);
    EXPECT_EQ(ParseAsmNumber("-1"), -1);
    EXPECT_EQ(ParseAsmNumber("007"), 7);
    EXPECT_EQ(ParseAsmNumber("12a"), std::nullopt);
    EXPECT_EQ(ParseAsmNumber("$"), std::nullopt);
    EXPECT_EQ(Unquote(" \"MR.MIME\" "), "MR.MIME");
    EXPECT_EQ(Unquote("NAME"), std::nullopt);
}
