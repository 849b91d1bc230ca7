// Every font role resolves to the family it declares, in its real bold face where it
// is bold, and the tests see no other family.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <gtest/gtest.h>

#include "UiTestApp.h"
#include "ui/Style.h"

namespace qw {
namespace {

QFont Bold(QFont f)
{
    f.setBold(true);
    return f;
}

QFont Named(const char* family, int pixelSize)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    return f;
}

TEST(FontRolesTest, EveryRoleResolvesToItsDeclaredFamily)
{
    test::EnsureStyledApp();
    const QString sans = QString::fromLatin1(kSansFamily);
    const QString fixed = QString::fromLatin1(kFixedFamily);
    QPushButton button("OK");
    struct Case {
        const char* role;
        QFont font;
        QString family;
    };
    const Case cases[] = {
        {"default", DefaultFont(), sans},
        {"default bold", Bold(DefaultFont()), sans},
        {"application", QApplication::font(), sans},
        {"button face", button.font(), sans},
        {"classic sans name", Named("MS Sans Serif", 13), sans},
        {"fixed 10", FixedFont(10), fixed},
        {"fixed 16", FixedFont(16), fixed},
        {"fixed 50", FixedFont(50), fixed},
        {"fixed bold 15", FixedFont(15, true), fixed},
        {"fixed bold 27", FixedFont(27, true), fixed},
        {"classic fixed name", Named("Lucida Console", 19), fixed},
    };
    for (const Case& c : cases) {
        const QFontInfo info(c.font);
        EXPECT_EQ(info.family(), c.family) << c.role;
        // A bold role gets the family's own bold face, not a thickened regular one.
        EXPECT_EQ(info.styleName().contains(QStringLiteral("Bold")), c.font.bold())
            << c.role << ": " << info.styleName().toStdString();
    }
}

TEST(FontRolesTest, TestsSeeOnlyTheDeclaredFamilies)
{
    test::EnsureStyledApp();
    const QString sans = QString::fromLatin1(kSansFamily);
    const QString fixed = QString::fromLatin1(kFixedFamily);
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(sans));
    EXPECT_TRUE(families.contains(fixed));
    // Whatever family is asked for (the generic names Qt lists among them), a declared
    // face answers.
    for (const QString& family : families) {
        const QString face = QFontInfo(QFont(family)).family();
        EXPECT_TRUE(face == sans || face == fixed)
            << family.toStdString() << " gives " << face.toStdString()
            << ": the tests run with FONTCONFIG_FILE=build/test-fonts/fonts.conf (ctest sets it)";
    }
}

} // namespace
} // namespace qw
