#include "app/Headless.h"

#include <cstdio>

#include <QByteArray>
#include <QGuiApplication>

namespace tv {

namespace {

const QString kOffscreen = QStringLiteral("offscreen");

// "offscreen" with or without its options ("offscreen:fontengine=freetype").
bool isOffscreen(const QString& platform) { return platform.section(QLatin1Char(':'), 0, 0) == kOffscreen; }

// Qt's own handler, which prints what the user asked to see.
QtMessageHandler toolkitHandler = nullptr;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (toolkitHandler) {
        toolkitHandler(type, context, message);
        return;
    }
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}

// A fatal message ends the program; it is the one worth reading.
void keepOnlyFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) passOn(type, context, message);
}

// Offscreen every window shown is raised, and Qt says each time that it
// cannot: noise even to a user who asked for Qt's warnings.
void keepAllButRaising(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()")) return;
    passOn(type, context, message);
}

}  // namespace

bool runsWithoutScreen() { return QGuiApplication::platformName() == kOffscreen; }

DisplayEnvironment DisplayEnvironment::current() {
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

StartChoice chooseStart(const DisplayEnvironment& env, bool hasArguments) {
    if (!env.display.isEmpty() || !env.waylandDisplay.isEmpty() || !env.platform.isEmpty())
        return StartChoice::AsConfigured;
    return hasArguments ? StartChoice::Offscreen : StartChoice::Refuse;
}

QString needsDisplayText() {
    return QStringLiteral(
        "tessavane: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "to run a batch setting without one, give its number, for example: tessavane 3");
}

std::optional<int> prepareDisplay(bool hasArguments) {
    switch (chooseStart(DisplayEnvironment::current(), hasArguments)) {
    case StartChoice::AsConfigured: return std::nullopt;
    case StartChoice::Offscreen: qputenv("QT_QPA_PLATFORM", kOffscreen.toLatin1()); return std::nullopt;
    case StartChoice::Refuse: break;
    }
    const QByteArray line = (needsDisplayText() + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    return 1;
}

void quietenToolkitMessages() {
    if (!isOffscreen(qEnvironmentVariable("QT_QPA_PLATFORM"))) return;
    const bool asked = qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    toolkitHandler = qInstallMessageHandler(asked ? keepAllButRaising : keepOnlyFatal);
}

}  // namespace tv
