#pragma once

#include <QString>

// Texts more than one run shows. They are the program's own wording, odd
// spacing included; keep them exactly as they are.
namespace tv::texts {

inline const QString kQuestionTitle = QStringLiteral("TessaVane Question");
inline const QString kWarningTitle = QStringLiteral("TessaVane Warning!");
inline const QString kRenameErrorTitle = QStringLiteral("TessaVane Rename Error");
inline const QString kNothingToDo = QStringLiteral("Nothing To Do   Please Enter a Suffix, Prefix Etc.");
inline const QString kNoAttributeSimulation = QStringLiteral("TessaVane does Not Support Simulating Attributes");
inline const QString kSimulatingRename = QStringLiteral("Simulating Rename, Please Wait!!");
inline const QString kFilesRenamed = QStringLiteral(" File(s) Renamed Successfully");
inline const QString kSkipFile = QStringLiteral("Skip File??");
inline const QString kSearchRangeRefused =
    QStringLiteral("End Search# Must Be Greater Than Or Equal To Start Search#");

inline QString fileAlreadyExists(const QString& path, const QString& question) {
    return QStringLiteral("File:  ") + path + QStringLiteral("  Already Exists, ") + question;
}
inline QString folderAlreadyExists(const QString& path) {
    return QStringLiteral("Folder:  ") + path + QStringLiteral("  Already Exists, Skip File??");
}
inline QString attributedSkipQuestion(const QString& path) {
    return QStringLiteral("File:  ") + path + QStringLiteral("  Is Read Only, System or Hidden Skip File??");
}
// The Search# question after its opening words, which differ by run.
inline QString searchNumbersQuestion(const QString& opening, const QString& start, const QString& end,
                                     const QString& replace) {
    return opening + start + QStringLiteral(" and ") + end + QStringLiteral(" and replace with numbers starting at ") +
           replace + QStringLiteral(" ??");
}
// The one message a failed run shows: what failed, then the two paths.
inline QString failureText(const QString& head, const QString& from, const QString& to) {
    return head + QLatin1Char('\r') + from + QStringLiteral("  To  ") + to;
}

}  // namespace tv::texts
