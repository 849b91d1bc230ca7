#pragma once
// The about box: credits, the tools the program is made with, three links, the rights
// notice, a tune while it is open and a message hidden behind Shift+Ctrl+Alt and the
// right mouse button on its OK button.
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "ui/dialogs/MidiPlayer.h"

class QFrame;
class QLabel;
class QPushButton;

namespace qw {

inline constexpr const char* kAboutMidiFile = "Data\\Pokemon.mid";
inline constexpr int kHiddenMessageLength = 333;

// Character i (1-based) of the hidden message is stored byte i minus i, modulo 256.
QString DecodeHiddenMessage(const unsigned char* stored, int count);
QString HiddenMessage();

// Test seams. The URL opener defaults to the desktop's handler (QDesktopServices), the
// player factory to FluidSynth; an empty function restores the default.
void SetUrlOpener(std::function<void(const QUrl&)> opener);
void SetMidiPlayerFactory(std::function<std::unique_ptr<MidiPlayer>()> factory);

class TAboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Opens the label's caption, a web address, with the desktop's handler.
    void HyperlinkClick(QLabel* label);
    // Shows the hidden message when Shift, Ctrl and Alt are held and the right button
    // is among the pressed ones. The press then goes on as usual.
    void OkButtonMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift);
    // Plays "Data\Pokemon.mid" from the start; stops and closes it.
    void FormShow();
    void FormHide();

    MidiPlayer& Player() { return *player_; }

    QPushButton* OkButton = nullptr;
    QLabel* HomeLinkLbl = nullptr;
    QLabel* DataLinkLbl = nullptr;
    QLabel* ReportLinkLbl = nullptr;
    QLabel* RightsLbl = nullptr;
    QLabel* ToolsHeadingLbl = nullptr;
    std::vector<QLabel*> ToolLbls;
    QFrame* ColumnBevel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* AddLabel(const QString& text, int x, int y, int w, int h);
    QLabel* AddLink(const char* name, const QString& address, int y);

    std::unique_ptr<MidiPlayer> player_;
};

} // namespace qw
