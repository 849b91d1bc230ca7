// The shared numeric edit: whole numbers within the bound, every other change undone
// to the last accepted text, texts written by code accepted too.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "UiTestApp.h"
#include "shell/MainLogic.h"
#include "ui/widgets/NumericEdit.h"

namespace qw {
namespace {

TEST(ParseEditNumber, OnlyDigitsMakeANumber)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 0},    {"0", 0},   {"007", 7}, {"100", 100}, {"12a", {}},         {"-1", {}},
        {"+1", {}}, {" 1", {}}, {"1 ", {}}, {"1.5", {}},  {"99999999999", {}}, {"\xd9\xa3", {}},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(ParseEditNumber(QString::fromUtf8(text)), expected) << text;
    EXPECT_TRUE(EditTextAcceptable(QStringLiteral("100"), 100));
    EXPECT_FALSE(EditTextAcceptable(QStringLiteral("101"), 100));
    EXPECT_TRUE(EditTextAcceptable(QString(), 0));
}

// An edit with the handler every numeric edit has: guard, filter, accept.
class NumericEditTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureApp(); }
    void SetUp() override
    {
        window.resize(120, 40);
        edit.setGeometry(4, 4, 60, 20);
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [this] {
            const ScopedGuard guard(changing);
            if (!guard.acquired()) {
                ++nested;
                return;
            }
            accepted.push_back(edit.FilterChange());
            seen.push_back(edit.text());
        });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit.setFocus();
    }
    void Type(const char* keys) { QTest::keyClicks(&edit, QString::fromLatin1(keys)); }
    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&edit, QKeySequence::Paste);
    }

    QWidget window;
    NumericEdit edit{&window, 100, 3};
    bool changing = false;
    int nested = 0;
    std::vector<bool> accepted;
    std::vector<QString> seen;
};

TEST_F(NumericEditTest, StartsAtZeroWithItsLimitAndBound)
{
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.maxLength(), 3);
    EXPECT_EQ(edit.UpperBound(), 100);
    EXPECT_EQ(edit.Number(), 0);
}

TEST_F(NumericEditTest, KeystrokesOutsideTheFilterAreUndoneOneStep)
{
    edit.selectAll();
    Type("10");
    EXPECT_EQ(edit.text(), "10");
    struct Case {
        const char* keys;
        const char* text;
    } cases[] = {{"1", "10"}, {"-", "10"}, {"a", "10"}, {" ", "10"}, {"0", "100"}};
    for (const Case& c : cases) {
        edit.setText(QStringLiteral("10"));
        edit.end(false);
        Type(c.keys);
        EXPECT_EQ(edit.text(), c.text) << c.keys;
    }
    EXPECT_EQ(edit.Number(), 100);
    // The caret stays where the rejected key was typed.
    edit.setText(QStringLiteral("15"));
    edit.setCursorPosition(1);
    Type("x");
    EXPECT_EQ(edit.text(), "15");
    EXPECT_EQ(edit.cursorPosition(), 1);
}

TEST_F(NumericEditTest, EachRejectedKeyRunsTheHandlerOnceAndItsUndoReturnsAtOnce)
{
    edit.setText(QStringLiteral("50"));
    accepted.clear();
    seen.clear();
    nested = 0;
    edit.end(false);
    Type("7"); // 507 > 100
    EXPECT_EQ(accepted, std::vector<bool>{false});
    EXPECT_EQ(seen, std::vector<QString>{"50"});
    EXPECT_EQ(nested, 1); // the undo's own change
}

TEST_F(NumericEditTest, ClearingTheTextReadsAsZero)
{
    edit.setText(QStringLiteral("42"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.Number(), 0);
    Type("x");
    EXPECT_EQ(edit.text(), "");
}

TEST_F(NumericEditTest, PastesAreJudgedAfterTheLengthLimit)
{
    struct Case {
        const char* paste;
        int bound;
        const char* text;
    } cases[] = {
        {"12a", 100, "5"},  {"-1", 100, "5"},     {"101", 100, "5"},
        {"9999", 100, "5"}, {"9999", 999, "999"}, {"77", 100, "77"},
    };
    for (const Case& c : cases) {
        edit.SetUpperBound(c.bound);
        edit.SetNumber(5);
        edit.selectAll();
        Paste(QString::fromLatin1(c.paste));
        EXPECT_EQ(edit.text(), c.text) << c.paste << " bound " << c.bound;
    }
}

TEST_F(NumericEditTest, TextsWrittenByCodeBecomeTheLastAcceptedText)
{
    edit.SetNumber(30);
    {
        // A write whose handler does not run (notifications blocked) counts too.
        const QSignalBlocker block(&edit);
        edit.SetNumber(60);
    }
    edit.end(false);
    Type("9");
    EXPECT_EQ(edit.text(), "60"); // not "30"
    // A write beyond the bound is the program's own: never undone.
    edit.SetNumber(150);
    EXPECT_EQ(edit.text(), "150");
    EXPECT_EQ(edit.Number(), 150);
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace); // "15" is within the bound
    Type("a");
    EXPECT_EQ(edit.text(), "15");
}

} // namespace
} // namespace qw
