#pragma once

#include <optional>

#include <QPrinter>
#include <QString>

class QWidget;

// The two dialogs of the history window, behind interfaces so tests can
// answer them, with the implementations the program uses.
namespace tv {

// What the save dialog is given. The filter uses the "description|pattern"
// pairs the program writes its filters in.
struct SaveFileRequest {
    QString filter;
    QString fileName;
    QString initialFolder;
    QString defaultExtension;
    bool readOnlyBoxHidden = true;
};

class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    // The chosen full path, or nothing when the user cancels.
    virtual std::optional<QString> askSaveFile(const SaveFileRequest& request, QWidget* parent) = 0;
};

class HistoryPrinter {
public:
    virtual ~HistoryPrinter() = default;
    // The print dialog: false when the user cancels.
    virtual bool choosePrinter(QWidget* parent) = 0;
    // Prints the whole text of a file, once, on the printer chosen last
    // (whatever pages or copies were asked for). False on failure.
    virtual bool printTextFile(const QString& path) = 0;
};

// "Text Files(*.txt)|*.txt" as the file dialog's filter list.
QString fileDialogFilter(const QString& pairs);

class QtSaveFileDialog : public SaveFileDialog {
public:
    std::optional<QString> askSaveFile(const SaveFileRequest& request, QWidget* parent) override;
};

// Prints through Qt's printing support in a fixed-pitch font, so the lines
// keep their spacing, on the printer chosen in the dialog.
class QtHistoryPrinter : public HistoryPrinter {
public:
    bool choosePrinter(QWidget* parent) override;
    bool printTextFile(const QString& path) override;
    QPrinter& printer() { return printer_; }

private:
    QPrinter printer_;
};

}  // namespace tv
