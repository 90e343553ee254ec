#include <memory>

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "app/AppInfo.h"
#include "app/Icons.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "platform/PosixFileSystem.h"
#include "platform/SettingsStore.h"

namespace {

void centre(QWidget* window) {
    window->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The accessibility tree and the window system know the program by its
    // title; the per-user store keeps its own organisation and name "Vyx".
    QApplication::setOrganizationName(QStringLiteral("Vyx"));
    QApplication::setApplicationName(tv::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
    QApplication::setWindowIcon(tv::programIcon());
    const bool unattended = QGuiApplication::platformName() == QStringLiteral("offscreen");

    tv::PosixFileSystem fs;
    tv::SettingsStore store;
    std::unique_ptr<tv::MainWindow> main;
    tv::SplashWindow splash(store, [&](const tv::Preferences& prefs) {
        main = std::make_unique<tv::MainWindow>(fs, prefs, unattended);
        QObject::connect(main.get(), &tv::MainWindow::homePageRequested,
                         [] { QDesktopServices::openUrl(QUrl(tv::kHomePageAddress)); });
        centre(main.get());
        main->show();
    });
    centre(&splash);
    splash.show();
    return app.exec();
}
