#pragma once
// The fixture of the tests that start the whole program: the application, a working
// folder of its own, no cancelled extraction left from an earlier test, and every
// message box recorded in boxes instead of shown.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestApp.h"
#include "fixtures/TestDir.h"
#include "shell/UnRAR.h"
#include "ui/Dialogs.h"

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

} // namespace qw::test
