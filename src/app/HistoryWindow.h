#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include "app/HistoryDialogs.h"

class QListWidget;

namespace tv {

struct AppState;

struct HistoryWindowServices {
    SaveFileDialog& saveDialog;
    HistoryPrinter& printer;
    QString dataFolder;    // the save dialog's first folder and the home of "Temp.txt"
    QString programName;   // the history file's header names it
};

// "TessaVane Rename History": a copy of the history log taken when the
// window opens, in newspaper columns, with Save, Print, Clear and Ok.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(AppState& state, HistoryWindowServices services, QWidget* parent = nullptr);

    QStringList lines() const { return lines_; }
    int extent() const { return extent_; }   // the list's horizontal extent
    int rowsPerColumn() const { return rowsPerColumn_; }

    void save();
    void print();
    void clearHistory();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillList();
    void layOutColumns();
    QByteArray fileBytes() const;

    AppState& state_;
    HistoryWindowServices services_;
    QStringList lines_;
    QListWidget* list_ = nullptr;
    QWidget* clearButton_ = nullptr;
    QWidget* okButton_ = nullptr;
    QMargins listMargins_;
    int buttonsBelowList_ = 0;
    int okBelowList_ = 0;
    int okRightGap_ = 0;
    int extent_ = 0;
    int rowsPerColumn_ = 1;
};

}  // namespace tv
