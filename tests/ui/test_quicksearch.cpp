// The quick-search box shared by the Pokemon, Moves and Items pages: which entering of
// the box searches in each page's mode, and that a letter typed in the list searches
// exactly once, whatever the box held.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "UiTestApp.h"
#include "ui/widgets/QuickSearch.h"

namespace qw {
namespace {

// A box and a list in a shown window; searched records the texts the rule saw.
struct Fixture {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QListWidget* list = new QListWidget(&window);
    std::vector<std::string> searched;
    QuickSearch* search = nullptr;

    explicit Fixture(QuickSearch::Entering entering)
    {
        box->move(0, 0);
        list->move(0, 30);
        search = new QuickSearch(&window, box, list, entering,
                                 {[this](const std::string& text, int selected) {
                                      searched.push_back(text);
                                      return QuickSearchOutcome{"", selected};
                                  },
                                  [] { return 0; }, [](int) {}, [] { return 0; },
                                  [](const std::string&) {}});
        window.show();
        window.activateWindow();
    }
};

TEST(QuickSearchBoxTest, EnteringTheBoxSearchesAsThePageSays)
{
    test::EnsureApp();
    using E = QuickSearch::Entering;
    const struct {
        E entering;
        Qt::FocusReason reason;
        bool searches;
    } cases[] = {
        // Items: every entering.
        {E::Every, Qt::MouseFocusReason, true},
        {E::Every, Qt::ActiveWindowFocusReason, true},
        {E::Every, Qt::PopupFocusReason, true},
        {E::Every, Qt::OtherFocusReason, true},
        // Pokemon: not the focus the window hands back.
        {E::ByUserOrCode, Qt::TabFocusReason, true},
        {E::ByUserOrCode, Qt::OtherFocusReason, true},
        {E::ByUserOrCode, Qt::ActiveWindowFocusReason, false},
        {E::ByUserOrCode, Qt::PopupFocusReason, false},
        // Moves: nor a focus set by code.
        {E::ByUser, Qt::MouseFocusReason, true},
        {E::ByUser, Qt::ShortcutFocusReason, true},
        {E::ByUser, Qt::OtherFocusReason, false},
        {E::ByUser, Qt::ActiveWindowFocusReason, false},
        {E::ByUser, Qt::PopupFocusReason, false},
    };
    for (const auto& c : cases) {
        Fixture f(c.entering);
        f.box->blockSignals(true);
        f.box->setText(QStringLiteral("PIK"));
        f.box->blockSignals(false);
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(f.box, &in);
        EXPECT_EQ(f.searched.size(), c.searches ? 1u : 0u)
            << static_cast<int>(c.entering) << " reason " << c.reason;
    }
}

TEST(QuickSearchBoxTest, ALetterTypedInTheListSearchesOnce)
{
    test::EnsureApp();
    using E = QuickSearch::Entering;
    using Texts = std::vector<std::string>;
    const struct {
        E entering;
        const char* before;
        Texts searched;
    } cases[] = {
        // Items searches on entering as well, so with another text first the old one.
        {E::Every, "POT", {"POT", "M"}}, {E::Every, "M", {"M"}},   {E::ByUserOrCode, "PIK", {"M"}},
        {E::ByUserOrCode, "M", {"M"}},   {E::ByUser, "TM", {"M"}}, {E::ByUser, "M", {"M"}},
    };
    for (const auto& c : cases) {
        Fixture f(c.entering);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        f.box->blockSignals(true);
        f.box->setText(QString::fromLatin1(c.before));
        f.box->blockSignals(false);
        f.list->setFocus();
        ASSERT_TRUE(f.list->hasFocus());
        f.searched.clear();
        f.search->TypeFromList(QStringLiteral("M"));
        EXPECT_TRUE(f.box->hasFocus());
        EXPECT_EQ(f.box->text(), QStringLiteral("M"));
        EXPECT_EQ(f.box->cursorPosition(), 1);
        EXPECT_EQ(f.searched, c.searched) << static_cast<int>(c.entering) << " " << c.before;
    }
}

} // namespace
} // namespace qw
