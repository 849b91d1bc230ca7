#pragma once
// The fixture of the tests of the pages that show places, in the started program: the
// location tab, the Items page, the Map page and the map extension window, with the
// pointer the extension window reads and moves kept in pointer (every move recorded)
// instead of the screen's.
#include <QCursor>
#include <QPoint>
#include <utility>
#include <vector>

#include "ProgramTest.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapPage.h"
#include "ui/pokemon/LocationTab.h"

namespace qw::test {

class MapPagesProgramTest : public StartedProgramTest {
  protected:
    explicit MapPagesProgramTest(DataSet s = MakeFixtureDataSet(), bool ownTicks = false)
        : set(std::move(s)), ownTicks_(ownTicks)
    {
    }
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        TMapExtForm::SetPointerSeam({[this] { return pointer; },
                                     [this](QPoint p) {
                                         pointer = p;
                                         pointerMoves.push_back(p);
                                     }});
    }
    void TearDown() override
    {
        StartedProgramTest::TearDown();
        TMapExtForm::SetPointerSeam(
            {[] { return QCursor::pos(); }, [](QPoint p) { QCursor::setPos(p); }});
    }
    // Starts the program on set and runs one refresh.
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(StartOn(set));
        if (ownTicks_)
            form->updateTimer()->stop();
        ext = form->mapExtForm();
        map = form->mapPage();
        items = form->itemsPage();
        loc = form->locationTab();
        form->UpdateAll();
    }

    DataSet set;
    TMapExtForm* ext = nullptr;
    MapPage* map = nullptr;
    ItemsPage* items = nullptr;
    LocationTab* loc = nullptr;
    QPoint pointer{400, 300};
    std::vector<QPoint> pointerMoves;

  private:
    bool ownTicks_; // the test runs every refresh itself: the window's timer is stopped
};

} // namespace qw::test
