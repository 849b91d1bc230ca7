#pragma once
// The application object of a widget benchmark: a QApplication on the offscreen
// platform, set up as the program sets up its own; the whole program started in a
// scratch folder; and the one-time state of a benchmark program, torn down by the
// benchmarks' main while Qt's own statics still live (a function-local static would be
// destroyed after them, at exit).
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "data/Text.h"
#include "datawriter/GameTablesWriter.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "mkdata/GameTables.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "mkdata/art/Art.h"
#include "shell/ImgUnp.h"
#include "ui/App.h"
#include "ui/MainForm.h"

namespace qw::bench {

inline std::unique_ptr<QApplication> MakeOffscreenApp()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    InitApplication(*app);
    return app;
}

// Waits (at most about 5 s) until the picture archives are unpacked.
inline void WaitForUnpack()
{
    for (int i = 0; i < 1000 && !UnpackFinished; ++i)
        QTest::qWait(5);
}

// What BenchMain runs after the benchmarks, newest first.
inline std::vector<std::function<void()>>& Teardowns()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// The one instance of T, made on first use and destroyed by BenchMain after the runs.
template <class T> T& Once()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        Teardowns().push_back([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

// The position (from 1) of the entry of list whose text, blanks cut, is text; 0 if none.
inline int PositionOf(const QListWidget* list, const std::string& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (TrimRight(ToAnsi(list->item(i)->text())) == text)
            return i + 1;
    return 0;
}

// The application alone, for a benchmark that builds its own windows: made on first
// use, destroyed by BenchMain.
inline QApplication& SharedOffscreenApp()
{
    struct Holder {
        std::unique_ptr<QApplication> app = MakeOffscreenApp();
    };
    return *Once<Holder>().app;
}

// The default data's archive as quenwick-mkdata builds it from dataset/, copied into
// the current folder.
inline void CopyDefaultArchive()
{
    std::filesystem::copy_file(QUENWICK_ARCHIVE_DIR "/Data.rar", "Data.rar");
}

// The map and Pokemon tables of dataset/ with their pictures, and with the other games'
// tables when withGames, written as the Data archive into the current folder.
inline void WriteDatasetArchive(bool withGames)
{
    auto set = std::make_unique<DataSet>();
    FillMapTables(QUENWICK_DATASET_DIR, *set);
    FillPokemonTables(QUENWICK_DATASET_DIR, *set);
    if (withGames) {
        GameTablesSet games;
        FillGameTables(QUENWICK_DATASET_DIR, games);
        AddGameTables(*set, games);
    }
    art::AddDataPictures(*set);
    test::WriteFixtureArchive(*set);
}

// The full-size fixture: its Data archive and the picture archives of all 251 species,
// written into the current folder.
inline void WriteFullFixtureArchives()
{
    test::WriteFixtureArchive(test::MakeFixtureDataSet());
    test::WriteFixturePictureArchives(".", 251);
}

// The whole program on the offscreen platform in a scratch folder of its own, started
// on the archives that writeArchives puts there.
struct StartedProgram {
    explicit StartedProgram(const std::function<void()>& writeArchives) : app(MakeOffscreenApp())
    {
        writeArchives();
        windows = StartProgram();
        form = windows->MainForm.get();
    }
    // Stops the window's refresh timer: the benchmark runs every refresh itself.
    void StopTicks() { form->updateTimer()->stop(); }
    // Lets the message line return to the ready text, as when the user is idle.
    void Idle()
    {
        for (int i = 0; i < 60; ++i)
            form->UpdateAll();
    }

    test::ScopedWorkDir dir;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<AppWindows> windows;
    TMainForm* form = nullptr;
};

// The program started on the dataset's archive (WriteDatasetArchive), its refresh timer
// stopped.
template <bool WithGames> struct DatasetProgram : StartedProgram {
    DatasetProgram() : StartedProgram([] { WriteDatasetArchive(WithGames); }) { StopTicks(); }
};

} // namespace qw::bench
