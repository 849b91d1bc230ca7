#pragma once
// What a window asks the window manager for, in the Motif hints that X11 window managers
// read: which decorations it draws and which functions it offers. Qt derives these from
// the window flags, but it cannot ask for a caption without buttons (it then leaves the
// decorations to the window manager, which draws every button), so the windows that need
// it write their own.
#include <cstdint>

class QWidget;

namespace qw {

struct MotifHints {
    std::uint32_t flags = 0; // which of the next two fields hold
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    bool operator==(const MotifHints&) const = default;
};

// The bits of the Motif hints.
inline constexpr std::uint32_t kMwmHintsFunctions = 1u << 0;
inline constexpr std::uint32_t kMwmHintsDecorations = 1u << 1;
inline constexpr std::uint32_t kMwmFuncMove = 1u << 2;
inline constexpr std::uint32_t kMwmFuncMinimize = 1u << 3;
inline constexpr std::uint32_t kMwmFuncMaximize = 1u << 4;
inline constexpr std::uint32_t kMwmFuncClose = 1u << 5;
inline constexpr std::uint32_t kMwmDecorBorder = 1u << 1;
inline constexpr std::uint32_t kMwmDecorTitle = 1u << 3;
inline constexpr std::uint32_t kMwmDecorMenu = 1u << 4;
inline constexpr std::uint32_t kMwmDecorMinimize = 1u << 5;
inline constexpr std::uint32_t kMwmDecorMaximize = 1u << 6;

// A tool window that the program places itself: a caption and a border, no buttons, and
// no function the user could apply to it (move, resize, minimise, maximise, close).
MotifHints CaptionAndBorderOnly();
// A fixed dialog with only a close button: caption and border; it can be moved and
// closed, never resized, minimised or maximised.
MotifHints DialogWithCloseOnly();
// A fixed-size main window: caption, border, system menu and minimise button; it can
// be moved, minimised and closed, never resized or maximised.
MotifHints FixedMainWindow();

// Writes the hints on the widget's native window (created if need be) on X11; does
// nothing on other platforms. Qt writes its own when the window flags change, so call
// it again after any change of flags, and before the window is shown.
void SetMotifHints(QWidget* window, const MotifHints& hints);

// The window type a window manager reads before the Motif hints. Some (openbox) draw the
// minimise, maximise and close buttons on any window with a caption whatever its Motif
// hints say, but leave minimise and maximise off a toolbar: the extension window (torn
// off the main window) and the type-filter dialog are one, with the utility and normal
// types after it for window managers that know no toolbars.
inline constexpr int kXcbWindowTypeToolbar = 0x000008; // Qt's xcb window-type value
// Marks the widget's native window (created if need be) as a toolbar, now and whenever Qt
// writes its window types again; call it before the window is shown.
void SetToolbarWindowType(QWidget* window);

// An empty caption on the widget's native window (created if need be) on X11: Qt writes
// the application's name for an empty window title. Call it before the window is shown
// and set no title afterwards.
void SetEmptyTitle(QWidget* window);

} // namespace qw
