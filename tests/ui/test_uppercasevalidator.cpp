// The one upper-casing rule of the quick-search boxes (Pokemon, Moves and Items pages):
// letters become capitals when the capitals are characters of the code page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "UiTestApp.h"
#include "ui/widgets/UpperCaseValidator.h"

namespace qw {
namespace {

// Types text into a box key by key (QTest knows the keys of ASCII characters only).
void Type(QLineEdit& box, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&box, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

TEST(UpperCaseValidatorTest, CapitalsOnlyWhereTheCodePageHasThem)
{
    test::EnsureApp();
    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {QStringLiteral("pik"), QStringLiteral("PIK")},
        {QStringLiteral("item 0"), QStringLiteral("ITEM 0")},
        {QString::fromLatin1("pok\xE9"), QString::fromLatin1("POK\xC9")},
        {QString(QChar(0xFF)), QString(QChar(0x178))}, // its capital is byte 0x9F
        {QString(QChar(0xB5)), QString(QChar(0xB5))},  // the micro sign's is not there
        {QStringLiteral("x") + QChar(0xB5), QStringLiteral("X") + QChar(0xB5)},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        box.setValidator(new UpperCaseValidator(&box));
        Type(box, c.typed);
        EXPECT_EQ(box.text(), c.shown) << c.typed.toStdString();
    }
}

} // namespace
} // namespace qw
