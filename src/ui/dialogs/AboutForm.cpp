#include "ui/dialogs/AboutForm.h"

#include <archive.h>
#include <fluidsynth.h>

#include <QDesktopServices>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include "data/Paths.h"
#include "ui/Dialogs.h"
#include "ui/WindowHints.h"

namespace qw {
namespace {

// The hidden message, scrambled: byte i (1-based) is character i plus i, modulo 256.
constexpr unsigned char kHiddenMessage[kHiddenMessageLength] = {
    0x5A, 0x71, 0x78, 0x24, 0x6B, 0x75, 0x7C, 0x76, 0x6D, 0x2A, 0x7F, 0x74, 0x72, 0x2E, 0x77, 0x79,
    0x75, 0x76, 0x78, 0x82, 0x35, 0x84, 0x86, 0x8C, 0x7E, 0x3A, 0x8A, 0x82, 0x3D, 0x6F, 0x94, 0x85,
    0x8F, 0x99, 0x8C, 0x87, 0x90, 0x47, 0x47, 0x7C, 0x91, 0x93, 0x9E, 0x4C, 0x9F, 0x93, 0x95, 0x95,
    0xA3, 0x97, 0xA1, 0x97, 0x9A, 0x56, 0x99, 0xAA, 0xA8, 0xB1, 0xAE, 0xA1, 0xAF, 0x5E, 0xB6, 0xA1,
    0xB4, 0x62, 0xBA, 0xB6, 0xAE, 0xBA, 0xBB, 0xAD, 0xB7, 0x6A, 0xB4, 0xBA, 0x6D, 0x91, 0x7A, 0x7B,
    0x83, 0x82, 0x73, 0xCB, 0xBE, 0xCA, 0xBF, 0x78, 0xAA, 0xCE, 0x7B, 0x92, 0x7D, 0xB5, 0xC8, 0xC4,
    0xC8, 0xC7, 0xD7, 0xD7, 0x91, 0x86, 0xC9, 0xDD, 0xD2, 0xD6, 0xDF, 0x8C, 0xE4, 0xD7, 0xE3, 0xD8,
    0x91, 0xB5, 0xC0, 0xD5, 0xE0, 0xDB, 0x97, 0xD9, 0xE7, 0xDE, 0x9B, 0xF0, 0xE2, 0xF1, 0xF3, 0xE5,
    0xE5, 0xA2, 0xFA, 0xED, 0xF9, 0xEE, 0xA7, 0xCF, 0xF8, 0xF9, 0xF2, 0xF8, 0xF2, 0xE2, 0xF4, 0x03,
    0x05, 0xB2, 0xFC, 0x02, 0xB5, 0xF7, 0xB7, 0x0F, 0x02, 0x08, 0xFF, 0x0B, 0x14, 0xBE, 0x0D, 0x0F,
    0x03, 0x11, 0x07, 0x1D, 0xC5, 0x19, 0x08, 0x1F, 0xD7, 0xCA, 0xF0, 0x22, 0x12, 0x20, 0x28, 0xD0,
    0x21, 0x1B, 0x16, 0x28, 0x2A, 0x28, 0x1C, 0xE4, 0xD9, 0x2E, 0x30, 0x2A, 0x22, 0xDE, 0x20, 0x2E,
    0x25, 0xE2, 0x3A, 0x33, 0x37, 0x2A, 0xE7, 0x37, 0x2F, 0xEA, 0x34, 0x40, 0xED, 0x37, 0x42, 0xF0,
    0x45, 0x3A, 0x38, 0xF4, 0x45, 0x48, 0x46, 0x42, 0x3E, 0x3D, 0x4F, 0x03, 0x50, 0xFE, 0x4E, 0x57,
    0x4F, 0x02, 0x5A, 0x53, 0x57, 0x51, 0x15, 0x08, 0x3D, 0x52, 0x4C, 0x5A, 0x58, 0x0E, 0x68, 0x5F,
    0x66, 0x12, 0x59, 0x63, 0x67, 0x16, 0x69, 0x5D, 0x5A, 0x5E, 0x64, 0x6A, 0x64, 0x1E, 0x73, 0x68,
    0x66, 0x22, 0x66, 0x76, 0x6A, 0x6A, 0x70, 0x7C, 0x7C, 0x2A, 0x7F, 0x74, 0x76, 0x81, 0x2F, 0x76,
    0x72, 0x84, 0x3F, 0x34, 0x76, 0x84, 0x7B, 0x38, 0x86, 0x7B, 0x94, 0x3C, 0x96, 0x8D, 0x94, 0x92,
    0x41, 0x98, 0x88, 0x96, 0x9E, 0x46, 0x95, 0x8D, 0xA1, 0x9E, 0x4B, 0x7C, 0x9C, 0x99, 0x94, 0x50,
    0x73, 0x93, 0x9F, 0xA0, 0x55, 0xAD, 0xA6, 0x9A, 0x9B, 0xA6, 0xA0, 0x5C, 0xAC, 0xAC, 0xAB, 0xB9,
    0x61, 0xB6, 0xAB, 0xB6, 0xAA, 0xAB, 0x67, 0xBC, 0xB2, 0xB7, 0xB0, 0xBF, 0x7B,
};

std::function<void(const QUrl&)>& UrlOpener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

std::function<std::unique_ptr<MidiPlayer>()>& PlayerFactory()
{
    static std::function<std::unique_ptr<MidiPlayer>()> factory;
    return factory;
}

#define QW_STR2(x) #x
#define QW_STR(x) QW_STR2(x)

struct Tool {
    const char* name;
    const char* version;
    const char* hint;
};

// The tools Quenwick is really made with: versions from the headers where they say it.
const Tool kTools[] = {
    {"GCC (C++20)", QW_STR(__GNUC__) "." QW_STR(__GNUC_MINOR__), "Compiler of the program"},
    {"Qt Widgets", QT_VERSION_STR, "Windows, controls and pictures"},
    {"CMake", "3.25", "Build system"},
    {"Ninja", "1.11", "Build runner"},
    {"libarchive", ARCHIVE_VERSION_ONLY_STRING, "Reads the RAR archives"},
    {"FluidSynth", FLUIDSYNTH_VERSION, "Plays the tune of this box"},
    {"GoogleTest", "1.12", "Unit and widget tests"},
    {"Google Benchmark", "1.7", "Speed and memory measurements"},
    {"Xvfb", "21.1", "A screen for looking at the windows"},
    {"ImageMagick", "6.9", "Screenshots of the windows"},
    {"rarpack", "0.1", "Quenwick's own writer of RAR archives"},
};

constexpr int kClientWidth = 489;
constexpr int kClientHeight = 321;

} // namespace

QString DecodeHiddenMessage(const unsigned char* stored, int count)
{
    QString text;
    text.reserve(count);
    for (int i = 1; i <= count; ++i)
        text.append(QChar(static_cast<unsigned char>(stored[i - 1] - i)));
    return text;
}

QString HiddenMessage()
{
    return DecodeHiddenMessage(kHiddenMessage, kHiddenMessageLength);
}

void SetUrlOpener(std::function<void(const QUrl&)> opener)
{
    UrlOpener() = std::move(opener);
}

void SetMidiPlayerFactory(std::function<std::unique_ptr<MidiPlayer>()> factory)
{
    PlayerFactory() = std::move(factory);
}

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("AboutForm");
    setWindowTitle("About Quenwick");
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QFont base = font();
    base.setPixelSize(11);
    setFont(base);

    player_ = PlayerFactory() ? PlayerFactory()() : MakeFluidSynthPlayer();

    // Left column: credits, links, rights notice.
    QLabel* title = AddLabel("Quenwick", 8, 8, 232, 22);
    QFont titleFont = base;
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    AddLabel("A reference browser for the Game Boy Pokemon games of the first two "
             "generations.",
             8, 34, 232, 44);
    AddLabel("Written and maintained by the Quenwick developers.", 8, 80, 232, 30);
    AddLabel("Information and ideas: the Quenwick contributors.", 8, 112, 232, 30);
    AddLabel("Thanks to the keepers of the public data tables for their information, and to "
             "everyone who sent an error report.",
             8, 144, 232, 44);
    HomeLinkLbl = AddLink("HomeLinkLbl", "https://quenwick.example.org/", 192);
    DataLinkLbl = AddLink("DataLinkLbl", "https://quenwick.example.org/data/", 210);
    ReportLinkLbl = AddLink("ReportLinkLbl", "https://quenwick.example.org/issues/", 228);

    RightsLbl = AddLabel("Pokemon and its names are trademarks of their owners. Quenwick is "
                         "an unofficial fan reference, neither made nor endorsed by them.",
                         8, 246, 232, 70);
    RightsLbl->setObjectName("RightsLbl");
    QFont bold = base;
    bold.setBold(true);
    RightsLbl->setFont(bold);
    RightsLbl->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    ColumnBevel = new QFrame(this);
    ColumnBevel->setObjectName("ColumnBevel");
    ColumnBevel->setFrameShape(QFrame::VLine);
    ColumnBevel->setFrameShadow(QFrame::Sunken);
    ColumnBevel->setGeometry(247, 8, 3, 305);

    // Right column: the tools.
    ToolsHeadingLbl = AddLabel(
        "Programs used to make Quenwick\nand to process its information:", 258, 8, 223, 30);
    ToolsHeadingLbl->setObjectName("ToolsHeadingLbl");
    ToolsHeadingLbl->setWordWrap(false);
    int y = 44;
    for (const Tool& tool : kTools) {
        QLabel* l = AddLabel(QString("%1 %2").arg(tool.name, tool.version), 266, y, 215, 16);
        l->setWordWrap(false);
        l->setToolTip(tool.hint);
        ToolLbls.push_back(l);
        y += 18;
    }

    OkButton = new QPushButton("OK", this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(406, 288, 75, 25);
    OkButton->setDefault(true);
    OkButton->installEventFilter(this);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutForm::~TAboutForm() = default;

QLabel* TAboutForm::AddLabel(const QString& text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, this);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* TAboutForm::AddLink(const char* name, const QString& address, int y)
{
    QLabel* l = AddLabel(address, 8, y, 232, 16);
    l->setObjectName(name);
    l->setWordWrap(false);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    l->installEventFilter(this);
    return l;
}

void TAboutForm::HyperlinkClick(QLabel* label)
{
    QUrl url(label->text());
    // A link the desktop cannot open is ignored.
    if (UrlOpener())
        UrlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void TAboutForm::OkButtonMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((shift & all) == all && (buttons & Qt::RightButton))
        ShowMessageBox(QString(), HiddenMessage(), BoxIcon::None);
}

void TAboutForm::FormShow()
{
    if (player_->Open(ToFsPath(kAboutMidiFile)))
        player_->Play();
}

void TAboutForm::FormHide()
{
    if (player_->HasError())
        return;
    player_->Stop();
    if (!player_->HasError())
        player_->Close();
}

void TAboutForm::showEvent(QShowEvent* event)
{
    // No caption buttons: written on the window before it is mapped.
    if (!event->spontaneous()) {
        SetToolbarWindowType(this);
        SetMotifHints(this, CaptionAndBorderOnly());
    }
    QDialog::showEvent(event);
    // Shown from code, not restored by the window manager.
    if (event->spontaneous())
        return;
    if (QWidget* owner = parentWidget()) {
        QPoint centre = owner->window()->frameGeometry().center();
        move(centre - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    Guarded([this] { FormShow(); });
}

void TAboutForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    Guarded([this] { FormHide(); });
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OkButton && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Guarded([&] { OkButtonMouseDown(mouse->buttons(), mouse->modifiers()); });
    } else if (event->type() == QEvent::MouseButtonRelease &&
               (watched == HomeLinkLbl || watched == DataLinkLbl || watched == ReportLinkLbl)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint()))
            Guarded([&] { HyperlinkClick(label); });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qw
