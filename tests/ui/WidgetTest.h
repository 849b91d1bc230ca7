#pragma once
// The fixture of a test of a page, tab or window built alone: the application, made
// before the fixture's widgets; a working folder of its own, entered before them too;
// and every message box recorded in boxes instead of shown, from the widgets'
// construction on.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestApp.h"
#include "fixtures/TestDir.h"
#include "ui/Dialogs.h"

namespace qw::test {

class WidgetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureApp(); }
    WidgetTest()
    {
        SetMessageBoxRecorder([this](const MessageBoxCall& c) { boxes.push_back(c); });
    }
    void TearDown() override { SetMessageBoxRecorder(nullptr); }

    ScopedWorkDir dir;
    std::vector<MessageBoxCall> boxes;
};

} // namespace qw::test
