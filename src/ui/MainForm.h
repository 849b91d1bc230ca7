#pragma once
// The main window: its creation runs the start sequence, its destruction the
// shut-down sequence.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/DataStore.h"
#include "shell/Startup.h"

namespace qw {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    TMainForm();
    ~TMainForm() override;

    // The start sequence. Returns false when Data.rar could not be unpacked: the
    // program then ends without running its event loop.
    bool FormCreate();
    // The shut-down sequence (runs once).
    void FormDestroy();

    const DataStore& store() const { return *store_; }
    WorkingTables& tables() { return *tables_; }

    QTimer* UpdateTimer = nullptr;
    QImage Map2;                       // the map picture
    std::vector<QImage> OrqLogoImages; // the 30 logo frames

    // The step the start sequence reached ("extract", "load", ..., "done").
    const std::string& startStep() const { return startStep_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void UpdateAll();
    std::unique_ptr<DataStore> store_;
    std::unique_ptr<WorkingTables> tables_;
    std::string startStep_;
    bool destroyed_ = false;
};

// Loads a bitmap picture of the Data folder; "File not found" when it cannot be read.
QImage LoadDataPicture(const std::string& programPath);

} // namespace qw
