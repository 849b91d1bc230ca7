#pragma once
// The QApplication of a widget test program, made on first use.
#include <QApplication>

#include "ui/Style.h"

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

// The same with the program's style, applied on first use.
inline QApplication& EnsureStyledApp()
{
    static QApplication& app = []() -> QApplication& {
        QApplication& a = EnsureApp();
        ApplyQuenwickStyle(a);
        return a;
    }();
    return app;
}

} // namespace qw::test
