#pragma once

#include <QIcon>
#include <QWidget>

namespace tv {

// The program's own drawings (SVG, in the program's resources).
QIcon programIcon();
QIcon folderIcon();
QIcon driveIcon();

// The program picture, stretched over the whole control.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tv
