/*
 * Hands a folder to an unprivileged user, runs the function in a forked child with that identity,
 * and brings its text back through a pipe. What the function changes in memory stays in the child.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDirIterator>

namespace tv::test {

namespace {
QByteArray enc(const QString& path) { return path.toUtf8(); }
}  // namespace

QString runUnprivileged(const QString& ownedFolder, const std::function<QString()>& fn) {
    // Without root, fn runs in this process and ownership stays as it is.
    if (::geteuid() != 0) {
        QString result = fn();
        return result;
    }
    constexpr uid_t kNobody = 65534;
    // Everything the child works on must belong to it.
    if (::chown(enc(ownedFolder).constData(), kNobody, kNobody) != 0) return QStringLiteral("skip: cannot chown");
    QDirIterator it(ownedFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // lchown changes a link itself, not its target, which may lie outside the folder.
    while (it.hasNext())
        if (::lchown(enc(it.next()).constData(), kNobody, kNobody) != 0) return QStringLiteral("skip: cannot chown");

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return QStringLiteral("skip: no pipe");
    pid_t child = ::fork();
    if (child < 0) return QStringLiteral("skip: cannot fork");
    if (child == 0) {
        ::close(pipeFds[0]);
        QByteArray message;
        // The user id goes last: once root is given up, the groups can't be changed.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            message = "skip: cannot become nobody";
        else
            message = fn().toUtf8();
        if (::write(pipeFds[1], message.constData(), static_cast<size_t>(message.size())) < 0) _exit(2);
        // _exit skips the exit handlers and stdio buffers inherited from the test process.
        _exit(0);
    }
    ::close(pipeFds[1]);
    // Reading to end of file before waitpid keeps a message larger than the pipe's capacity from
    // blocking both processes.
    QByteArray message;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) message.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("the unprivileged child failed");
    return QString::fromUtf8(message);
}

}  // namespace tv::test
