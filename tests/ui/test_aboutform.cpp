// The about box on the offscreen platform: the tune per showing, the links, the hidden
// message, and the real FluidSynth player staying silent when something is missing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiTestApp.h"
#include "fixtures/TestDir.h"
#include "ui/Dialogs.h"
#include "ui/WindowHints.h"
#include "ui/dialogs/AboutForm.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

// Records the calls a player receives; Open answers as told.
class RecordingPlayer : public MidiPlayer {
  public:
    RecordingPlayer(std::vector<std::string>& log, bool& openSucceeds)
        : log_(log), openSucceeds_(openSucceeds)
    {
    }
    bool Open(const std::string& fsPath) override
    {
        log_.push_back("open " + fsPath);
        error_ = !openSucceeds_;
        return openSucceeds_;
    }
    void Play() override { log_.push_back("play"); }
    void Stop() override { log_.push_back("stop"); }
    void Close() override { log_.push_back("close"); }
    bool HasError() const override { return error_; }

  private:
    std::vector<std::string>& log_;
    bool& openSucceeds_;
    bool error_ = false;
};

class AboutFormTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        test::EnsureApp();
        SetMidiPlayerFactory([this] { return std::make_unique<RecordingPlayer>(log, opens); });
        SetUrlOpener([this](const QUrl& url) { urls.push_back(url.toString()); });
        SetMessageBoxRecorder([this](const MessageBoxCall& c) { boxes.push_back(c); });
        form = std::make_unique<TAboutForm>();
    }
    void TearDown() override
    {
        form.reset();
        SetMidiPlayerFactory(nullptr);
        SetUrlOpener(nullptr);
        SetMessageBoxRecorder(nullptr);
    }

    std::vector<std::string> log;
    bool opens = true;
    std::vector<QString> urls;
    std::vector<MessageBoxCall> boxes;
    std::unique_ptr<TAboutForm> form;
};

TEST_F(AboutFormTest, WindowAsDescribed)
{
    EXPECT_EQ(form->windowTitle(), "About Quenwick");
    EXPECT_EQ(form->size(), QSize(489, 321));
    EXPECT_TRUE(form->windowFlags() & Qt::Tool);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form->OkButton->text(), "OK");
    EXPECT_TRUE(form->OkButton->isDefault());
    ASSERT_EQ(form->ToolLbls.size(), 11u);
    for (QLabel* tool : form->ToolLbls) {
        EXPECT_FALSE(tool->toolTip().isEmpty()) << tool->text().toStdString();
        EXPECT_TRUE(form->rect().contains(tool->geometry())) << tool->text().toStdString();
    }
    EXPECT_TRUE(form->RightsLbl->font().bold());
    EXPECT_TRUE(form->RightsLbl->wordWrap());
    for (QLabel* link : {form->HomeLinkLbl, form->DataLinkLbl, form->ReportLinkLbl}) {
        EXPECT_TRUE(link->text().startsWith("https://quenwick.example.org/"));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(link->font().underline());
    }
}

TEST_F(AboutFormTest, EachShowingPlaysTheTuneFromTheStartAndHidingClosesIt)
{
    form->show();
    form->hide();
    form->show();
    QTest::mouseClick(form->OkButton, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const std::vector<std::string> once = {"open Data/Pokemon.mid", "play", "stop", "close"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(log, twice);
}

TEST_F(AboutFormTest, ShowsCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(150, 120, 688, 477);
    main.show();
    TAboutForm box(&main);
    box.show();
    QPoint offset = box.frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    // No caption buttons: a toolbar to the window manager (which then draws neither
    // minimise nor maximise) that asks for a caption and border only.
    ASSERT_NE(box.windowHandle(), nullptr);
    EXPECT_EQ(box.windowHandle()->property("_q_xcb_wm_window_type").toInt(), kXcbWindowTypeToolbar);
    box.hide();
}

TEST_F(AboutFormTest, TuneThatCannotBeOpenedIsSkippedSilently)
{
    opens = false;
    form->show();
    form->hide();
    EXPECT_EQ(log, std::vector<std::string>{"open Data/Pokemon.mid"});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AboutFormTest, LinksOpenTheirCaptionsWithTheLeftButtonOnly)
{
    form->show();
    QTest::mouseClick(form->DataLinkLbl, Qt::RightButton);
    EXPECT_TRUE(urls.empty());
    for (QLabel* link : {form->HomeLinkLbl, form->DataLinkLbl, form->ReportLinkLbl})
        QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(urls, (std::vector<QString>{form->HomeLinkLbl->text(), form->DataLinkLbl->text(),
                                          form->ReportLinkLbl->text()}));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(AboutFormTest, HiddenMessageNeedsShiftCtrlAltAndTheRightButton)
{
    const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers shift;
        bool shows;
    };
    const Case cases[] = {
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::MiddleButton, all, false},
        {Qt::RightButton, all, true},
        {Qt::RightButton, all | Qt::MetaModifier, true},
    };
    form->show();
    for (const Case& c : cases) {
        boxes.clear();
        QTest::mouseClick(form->OkButton, c.button, c.shift);
        ASSERT_EQ(boxes.size(), c.shows ? 1u : 0u) << int(c.shift) << " " << int(c.button);
        if (c.shows) {
            EXPECT_EQ(boxes[0].caption, "");
            EXPECT_EQ(boxes[0].text, HiddenMessage());
            EXPECT_EQ(boxes[0].icon, BoxIcon::None);
        }
        EXPECT_TRUE(form->isVisible()); // only a left click closes
    }
    // A left click with the three keys held closes the box and shows nothing.
    boxes.clear();
    QTest::mouseClick(form->OkButton, Qt::LeftButton, all);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(form->isVisible());
}

TEST(HiddenMessage, StoredScrambledByPosition)
{
    const QString text = HiddenMessage();
    EXPECT_EQ(text.size(), kHiddenMessageLength);
    for (QChar c : text)
        EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7f) << int(c.unicode());
    // Byte i minus i, modulo 256.
    const unsigned char stored[] = {0x42, 0x00, 0x03, 0x04};
    EXPECT_EQ(DecodeHiddenMessage(stored, 4), QString("A") + QChar(0xfe) + QChar(0) + QChar(0));
}

// A MIDI file of one empty track.
std::string TinyMidi()
{
    const unsigned char bytes[] = {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0,
                                   96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xff, 0x2f, 0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(FluidSynthPlayer, MissingFileOrSoundFontIsARecordedErrorNotAFailure)
{
    // The library is opened when needed, by the name of the one built against.
    EXPECT_TRUE(FluidSynthAvailable());
    test::ScopedWorkDir dir;
    test::WriteFileBytes("Data/Pokemon.mid", TinyMidi());
    test::WriteFileBytes("Data/NotMidi.mid", "plain text");

    auto noFont = MakeFluidSynthPlayer({"/nonexistent/none.sf2"});
    EXPECT_FALSE(noFont->Open("Data/Pokemon.mid"));
    EXPECT_TRUE(noFont->HasError());

    auto player = MakeFluidSynthPlayer();
    EXPECT_FALSE(player->Open("Data/Missing.mid"));
    EXPECT_TRUE(player->HasError());
    EXPECT_FALSE(player->Open("Data/NotMidi.mid"));
    EXPECT_TRUE(player->HasError());
    player->Stop();
    player->Close();

    // With the sound font present the outcome depends on an audio device; either way
    // the error flag tells it and stop and close are safe.
    bool opened = player->Open("Data/Pokemon.mid");
    EXPECT_EQ(player->HasError(), !opened);
    if (opened)
        player->Play();
    player->Stop();
    player->Close();
}

} // namespace
} // namespace qw
