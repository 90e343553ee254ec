/*
 * Builds a fixed-size box with the program's title, version and home page link. The constructor
 * does all the work: it places each child at a position given in twips, takes the version and
 * address texts from AppInfo, and leaves the children to their Qt parent to delete. Activating the
 * link only emits homePageRequested, so the box itself opens nothing.
 */
#include "app/AboutWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/AppInfo.h"
#include "app/Icons.h"
#include "app/Twips.h"
#include "platform/Prompt.h"

namespace tv {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    setAccessibleName(windowTitle());
    setFixedSize(qRound(5715 / kTwipsPerPixel), qRound(3795 / kTwipsPerPixel));

    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("aboutPicture"));
    picture->setAccessibleName(kApplicationTitle);
    placeTwips(picture, 240, 240, 720, 720);

    auto* title = new QLabel(kApplicationTitle, this);
    title->setObjectName(QStringLiteral("aboutTitle"));
    title->setAccessibleName(kApplicationTitle);
    title->setFont(QFont(QStringLiteral("Arial"), 14));
    // The QFont constructor takes whole points only, so the size 14.25 has to be set afterwards on
    // a copy of the font.
    QFont titleFont = title->font();
    titleFont.setPointSizeF(14.25);
    title->setFont(titleFont);
    placeTwips(title, 1200, 240, 4200, 480);

    auto* version = new QLabel(programVersionText(), this);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setAccessibleName(programVersionText());
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    placeTwips(version, 1200, 780, 4200, 300);

    const QString homePage = homePageAddress();
    const QString link = QStringLiteral("Home Page - ") + homePage;
    // Both texts are escaped so that a character such as & or a quote cannot break the markup. The
    // two-argument arg fills both places in one pass; chained calls could take a %20 in the
    // address for a place marker.
    auto* home = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(homePage.toHtmlEscaped(), link.toHtmlEscaped()),
                            this);
    home->setObjectName(QStringLiteral("aboutHomePage"));
    home->setAccessibleName(link);
    home->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    home->setCursor(Qt::PointingHandCursor);
    placeTwips(home, 1200, 1500, 4300, 300);
    connect(home, &QLabel::linkActivated, this, [this] { emit homePageRequested(); });

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("aboutLine"));
    line->setAccessibleName(QStringLiteral("Line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTwips(line, 120, 2460, 5475, 30);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("aboutOkButton"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    placeTwips(ok, 4245, 2700, 1260, 375);
    // A dialog's Esc is its reject; both end the box the same way.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tv
