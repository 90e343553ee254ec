/*
 * Loads the program's icons from its SVG resources and paints the program picture, which
 * programIcon and PictureBox share.
 */
#include "app/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tv {

namespace {
const QString kProgramPicture = QStringLiteral(":/icons/tessavane.svg");
}

QIcon programIcon() { return QIcon(kProgramPicture); }
QIcon folderIcon() { return QIcon(QStringLiteral(":/icons/folder.svg")); }
QIcon driveIcon() { return QIcon(QStringLiteral(":/icons/drive.svg")); }

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Read again at each paint and drawn as vectors, so the picture stays sharp at any size.
    QSvgRenderer renderer(kProgramPicture);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(rect()));
}

}  // namespace tv
