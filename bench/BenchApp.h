#pragma once
// The application object of a widget benchmark: a QApplication on the offscreen
// platform, set up as the program sets up its own.
#include <QApplication>
#include <QTest>
#include <memory>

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

} // namespace qw::bench
