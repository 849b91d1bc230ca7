#pragma once
// The banner of the main window: the message line and its picture, the picture
// unpacker's progress shown in it (and in the hidden progress panel), and the logo's
// frames. The window's refresh tick runs its steps; the unpacker's callbacks land here.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "shell/MsgLine.h"
#include "ui/MainFormView.h"

namespace qw {

class Banner {
  public:
    // view: the window's controls, built before the banner is used.
    explicit Banner(const MainFormView& view) : view_(view) {}

    // The start sequence: the 30 logo frames of Data\Logo, each read by read (which
    // fails with "File not found" when one cannot be read).
    void LoadLogo(const std::function<QImage(const std::string&)>& read);
    // Frame i's file in program path form.
    static std::string LogoFramePath(int i);
    const std::vector<QImage>& LogoImages() const { return logo_; }
    void ShowLogoFrame(const LogoStep& step);

    void ShowMessageLine(const std::string& text1, const std::string& text2);
    const MsgLineState& Line() const { return line_; }

    // The refresh tick's steps: the next logo frame and the unpacking display; then the
    // message's age, true when it has just turned back to the ready text.
    void TickLogoAndUnpacking();
    bool AgeMessage();

    // The unpacker's callbacks: picture archive number starts; every archive is done.
    void ArchiveStarted(int number);
    void UnpackingFinished();

  private:
    UnpackProgressView Progress() const;
    void ShowPicture();

    const MainFormView& view_;
    MsgLineState line_;
    std::vector<QImage> logo_; // the 30 logo frames
};

} // namespace qw
