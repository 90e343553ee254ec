#pragma once

#include <unistd.h>

#include <climits>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tv::test {

// The process's working folder is folder for the scope. A test of how a
// relative path is taken must run where that path names something: in the
// tests' own folder it names nothing, and a wrong answer would pass.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) {
        char buffer[PATH_MAX];
        if (::getcwd(buffer, sizeof buffer)) old_ = buffer;
        entered_ = ::chdir(QFile::encodeName(folder).constData()) == 0;
    }
    ~WorkingFolder() {
        if (!old_.isEmpty()) (void)!::chdir(old_.constData());
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool entered() const { return entered_; }

private:
    QByteArray old_;
    bool entered_ = false;
};

}  // namespace tv::test
