/*
 * Shows the program's picture, name and version for up to five seconds, then passes the
 * preferences to a callback and closes. The button and a single-shot timer both lead to finish,
 * which does its work only once. The preferences are read in the constructor, so the callback gets
 * the values from that moment, even if the store changes while the window is up.
 */
#include "app/SplashWindow.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "app/AppInfo.h"
#include "app/Icons.h"
#include "app/Twips.h"
#include "platform/PreferencesStore.h"
#include "platform/Prompt.h"

namespace tv {

// The flags ask for a title bar without a close button, which leaves Ok and the timer as the ways
// offered to go on.
SplashWindow::SplashWindow(const SettingsStore& store, std::function<void(const Preferences&)> open, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), open_(std::move(open)) {
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowTitle(QStringLiteral("TessaVane Splash Screen"));
    setAccessibleName(windowTitle());
    setWindowIcon(programIcon());
    setFixedSize(qRound(5400 / kTwipsPerPixel), qRound(3000 / kTwipsPerPixel));

    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("splashPicture"));
    picture->setAccessibleName(kApplicationTitle);
    placeTwips(picture, 300, 300, 1500, 1500);

    auto* product = new QLabel(kApplicationTitle, this);
    product->setObjectName(QStringLiteral("splashProduct"));
    product->setAccessibleName(kApplicationTitle);
    QFont large = product->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 2);
    product->setFont(large);
    placeTwips(product, 2100, 450, 3100, 600);

    auto* version = new QLabel(programVersionText(), this);
    version->setObjectName(QStringLiteral("splashVersion"));
    version->setAccessibleName(programVersionText());
    placeTwips(version, 2100, 1200, 3100, 300);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("splashOkButton"));
    ok->setAccessibleName(QStringLiteral("Ok"));
    ok->setDefault(true);
    placeTwips(ok, 3900, 2250, 1200, 375);
    connect(ok, &QPushButton::clicked, this, &SplashWindow::finish);

    prefs_ = readPreferences(store);
    timer_.setSingleShot(true);
    timer_.setInterval(5000);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::finish);
    // Started last, once the preferences are read and the timeout is connected.
    timer_.start();
}

void SplashWindow::finish() {
    // finish is public and has two triggers, so the flag makes sure the callback cannot run a
    // second time.
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    // Called before close, so the splash window stays until the callback has returned. An empty
    // std::function would throw if called, hence the test.
    if (open_) open_(prefs_);
    close();
}

}  // namespace tv
