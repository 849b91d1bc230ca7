#include "ui/WindowHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#ifdef QUENWICK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace qw {

MotifHints CaptionAndBorderOnly()
{
    return {kMwmHintsFunctions | kMwmHintsDecorations, 0, kMwmDecorBorder | kMwmDecorTitle};
}

MotifHints FixedMainWindow()
{
    return {kMwmHintsFunctions | kMwmHintsDecorations,
            kMwmFuncMove | kMwmFuncMinimize | kMwmFuncClose,
            kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu | kMwmDecorMinimize};
}

#ifdef QUENWICK_HAVE_XCB
namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t MotifAtom(xcb_connection_t* c)
{
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void SetMotifHints(QWidget* window, const MotifHints& hints)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_atom_t atom = MotifAtom(c);
    if (atom == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom,
                        atom, 32, 5, data);
    xcb_flush(c);
}
#else
void SetMotifHints(QWidget*, const MotifHints&) {}
#endif

} // namespace qw
