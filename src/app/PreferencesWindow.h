#pragma once

#include <QWidget>

#include "platform/PreferencesChoices.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tv {

struct AppState;
class SettingsStore;

// "TessaVane Preferences": the message switch and the attributed-files
// policy as small check boxes with separate labels (only the boxes take
// clicks; ticking one clears the others of its frame, clearing one leaves a
// frame with nothing ticked), Done, and the startup folder button.
class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    PreferencesWindow(AppState& state, SettingsStore& store, QWidget* parent = nullptr);

    // The boxes as they are ticked now.
    PreferencesChoices choices() const;

private:
    void buildControls();
    QCheckBox* addOption(QGroupBox& frame, const QString& name, const QString& text, int boxLeft, int boxTop,
                         int labelLeft, int labelTop);
    void showChoices(const PreferencesChoices& choices);
    void done();
    void setStartupFolder();

    AppState& state_;
    SettingsStore& store_;
    QGroupBox* messagesFrame_ = nullptr;
    QGroupBox* attributedFrame_ = nullptr;
    QCheckBox* enableAll_ = nullptr;
    QCheckBox* disableAll_ = nullptr;
    QCheckBox* ask_ = nullptr;
    QCheckBox* skip_ = nullptr;
    QCheckBox* renameAll_ = nullptr;
};

}  // namespace tv
