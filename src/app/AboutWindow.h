#pragma once

#include <QDialog>

namespace tv {

// "About TessaVane": the title, the version, the picture and the home page
// link; OK (Enter or Esc) closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

signals:
    void homePageRequested();
};

}  // namespace tv
