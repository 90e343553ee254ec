#include <QApplication>
#include <QLabel>

#include "app/AppInfo.h"

// A minimal window until the main window lands.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vyx");
    QApplication::setApplicationName("Vyx");
    QLabel label(QStringLiteral("TessaVane  ") + tv::versionText(3, 4, 2));
    label.setWindowTitle(QStringLiteral("TessaVane"));
    label.setMinimumSize(400, 120);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return app.exec();
}
