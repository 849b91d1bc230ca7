#include "ui/WindowHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#ifdef QUENWICK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace qw {

MotifHints CaptionAndBorderOnly()
{
    return {kMwmHintsFunctions | kMwmHintsDecorations, 0, kMwmDecorBorder | kMwmDecorTitle};
}

MotifHints DialogWithCloseOnly()
{
    return {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncClose,
            kMwmDecorBorder | kMwmDecorTitle};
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

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_atom_t MotifAtom(xcb_connection_t* c)
{
    return Atom(c, "_MOTIF_WM_HINTS");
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

void SetToolbarWindowType(QWidget* window)
{
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setProperty("_q_xcb_wm_window_type", kXcbWindowTypeToolbar);
    // Qt reads that property only when it next writes the window types; write them now.
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_atom_t property = Atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t types[3] = {Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                 Atom(c, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                 Atom(c, "_NET_WM_WINDOW_TYPE_NORMAL")};
    if (property == XCB_ATOM_NONE || types[0] == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        property, XCB_ATOM_ATOM, 32, 3, types);
    xcb_flush(c);
}

void SetEmptyTitle(QWidget* window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, nullptr);
    xcb_flush(c);
}
#else
void SetMotifHints(QWidget*, const MotifHints&) {}
void SetEmptyTitle(QWidget*) {}
void SetToolbarWindowType(QWidget* window)
{
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setProperty("_q_xcb_wm_window_type", kXcbWindowTypeToolbar);
}
#endif

} // namespace qw
