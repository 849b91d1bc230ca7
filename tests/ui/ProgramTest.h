#pragma once
// The fixture of the tests that start the whole program: the application, a working
// folder of its own, no cancelled extraction left from an earlier test, and every
// message box recorded in boxes instead of shown.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "UiTestApp.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "shell/UnRAR.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"

namespace qw::test {

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureApp();
        CancelExtraction = false;
        SetMessageBoxRecorder([this](const MessageBoxCall& c) { boxes.push_back(c); });
    }
    void TearDown() override { SetMessageBoxRecorder(nullptr); }
    ScopedWorkDir dir;
    std::vector<MessageBoxCall> boxes;
};

// The same with the program started on a data set of the test's own: its windows in w,
// its main window in form, shut down after the test if it still runs.
class StartedProgramTest : public ProgramTest {
  protected:
    void TearDown() override
    {
        if (w)
            StopProgram(std::move(w));
        ProgramTest::TearDown();
    }
    // Writes the set's archive into the working folder and starts the program on it.
    void StartOn(const DataSet& set)
    {
        WriteFixtureArchive(set);
        w = StartProgram();
        ASSERT_TRUE(w->started);
        form = w->MainForm.get();
    }
    // Shows the main window and waits until it is active, as keys and focus need.
    bool ActivateForm()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form);
    }
    // Species s on information tab t, reached as the user reaches it: F1 for the Pokemon
    // page, the species chosen, the tab, one refresh.
    void ShowSpecies(int s, InfoTab t)
    {
        QTest::keyClick(form, Qt::Key_F1);
        form->SelectSpecies(s, true);
        form->ActivateInfoTab(t);
        form->UpdateAll();
    }
    std::unique_ptr<AppWindows> w;
    TMainForm* form = nullptr;
};

} // namespace qw::test
