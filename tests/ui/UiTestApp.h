#pragma once
// The QApplication of a widget test program, made on first use.
#include <QApplication>

namespace qw::test {

inline QApplication& EnsureApp()
{
    static int argc = 1;
    static char name[] = "quenwick-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        a->setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

} // namespace qw::test
