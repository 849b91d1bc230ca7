#pragma once
// The application object of a widget benchmark: a QApplication on the offscreen
// platform, set up as the program sets up its own; and the one-time state of a
// benchmark program, torn down by the benchmarks' main while Qt's own statics still
// live (a function-local static would be destroyed after them, at exit).
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "shell/ImgUnp.h"
#include "ui/App.h"

namespace qw::bench {

inline std::unique_ptr<QApplication> MakeOffscreenApp()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    InitApplication(*app);
    return app;
}

// Waits (at most about 5 s) until the picture archives are unpacked.
inline void WaitForUnpack()
{
    for (int i = 0; i < 1000 && !UnpackFinished; ++i)
        QTest::qWait(5);
}

// What BenchMain runs after the benchmarks, newest first.
inline std::vector<std::function<void()>>& Teardowns()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// The one instance of T, made on first use and destroyed by BenchMain after the runs.
template <class T> T& Once()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        Teardowns().push_back([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace qw::bench
