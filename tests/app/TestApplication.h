#pragma once

#include <QApplication>

namespace tv::test {

// The application object for one test suite, unless one exists already.
// Deleting it at the end of the suite lets the font cache go with it, so the
// leak checker sees nothing left over.
class TestApplication {
public:
    static void start() {
        static int argc = 1;
        static char name[] = "tv_app_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) owned() = new QApplication(argc, argv);
    }
    static void stop() {
        delete owned();
        owned() = nullptr;
    }

private:
    static QApplication*& owned() {
        static QApplication* app = nullptr;
        return app;
    }
};

}  // namespace tv::test
