#include "ui/Banner.h"

#include <QProgressBar>

#include "data/Paths.h"
#include "shell/ImgUnp.h"
#include "shell/UnRAR.h"
#include "ui/MainForm.h"

namespace qw {

std::string Banner::LogoFramePath(int i)
{
    return "Data\\Logo\\" + ZeroPaddedNumber(i, 2) + ".bmp";
}

void Banner::LoadLogo(const std::function<QImage(const std::string&)>& read)
{
    logo_.clear();
    for (int i = 0; i < kLogoFrameCount; ++i)
        logo_.push_back(read(LogoFramePath(i)));
}

void Banner::ShowLogoFrame(const LogoStep& step)
{
    if (logo_.empty())
        return;
    ImageLabel* front = step.front == LogoImage::OrqCurBG ? view_.OrqCurBG : view_.OrqCurFrame;
    front->setImage(logo_[static_cast<std::size_t>(step.frameIndex)]);
    front->raise();
}

UnpackProgressView Banner::Progress() const
{
    UnpackProgressView p;
    p.finished = UnpackFinished;
    p.archiveNumber = UnpackArchiveNumber;
    p.position = view_.ImgUnpBar->value();
    p.maximum = view_.ImgUnpBar->maximum();
    return p;
}

void Banner::ShowPicture()
{
    view_.MsgLineImg->setImage(line_.picture);
}

void Banner::ShowMessageLine(const std::string& text1, const std::string& text2)
{
    qw::ShowMessageLine(line_, text1, text2, Progress());
    ShowPicture();
}

void Banner::TickLogoAndUnpacking()
{
    ShowLogoFrame(AdvanceLogo(line_));
    if (UnpackFinished) {
        view_.ImgUnpPanel->hide();
        view_.Banner->show();
    } else {
        view_.ImgUnpBar->setValue(UnpackProgress);
        RedrawMessageLine(line_, Progress());
        ShowPicture();
    }
}

bool Banner::AgeMessage()
{
    if (!AgeMessageLine(line_, Progress()))
        return false;
    ShowPicture();
    return true;
}

void Banner::ArchiveStarted(int number)
{
    const std::string text = std::string("Unpacking ") + PictureArchiveOf(number).label + "...";
    view_.UnpackProgressLbl->setText(QString::fromLatin1(text.c_str()));
    ShowMessageLine(text, line_.MessageLine2);
}

void Banner::UnpackingFinished()
{
    UnpackFinished = true;
    ShowMessageLine("quenwick", line_.MessageLine2);
}

} // namespace qw
