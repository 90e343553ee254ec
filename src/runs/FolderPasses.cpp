#include "runs/FolderPasses.h"

#include "core/PatternRule.h"
#include "core/TextRules.h"

namespace tv {

FolderPass chooseFolderPass(const CommandSet& c) {
    if (!c.prefix.isEmpty()) return FolderPass::Prefix;
    if (!c.suffix.isEmpty()) return FolderPass::Suffix;
    if (!c.search.isEmpty()) return FolderPass::SearchReplace;
    if (caseRuleSelected(c)) return FolderPass::Case;
    return FolderPass::None;
}

namespace {

// Index of the "/" that ends the parent part; a trailing "/" is not a split.
qsizetype lastSeparator(const QString& path) {
    const qsizetype from = path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.size() - 2 : -1;
    return path.lastIndexOf(QLatin1Char('/'), from);
}

// 1-based position of the last separator, counted in code points as the
// text rules count.
qsizetype separatorPosition(const QString& path) {
    return qsizetype(path.left(lastSeparator(path) + 1).toUcs4().size());
}

}  // namespace

QString lastComponent(const QString& path) {
    QString name = path.mid(lastSeparator(path) + 1);
    if (name.endsWith(QLatin1Char('/'))) name.chop(1);
    return name;
}

RuleResult newFolderPath(FolderPass pass, const QString& path, const CommandSet& c) {
    const qsizetype sep = lastSeparator(path);
    const QString parent = path.left(sep + 1);
    const QString name = lastComponent(path);
    switch (pass) {
    case FolderPass::Prefix: return RuleResult::newName(parent + c.prefix + name);
    case FolderPass::Suffix: return RuleResult::newName(parent + name + c.suffix);
    case FolderPass::SearchReplace: {
        if (!patternModeSelected(c)) return applySearchReplace(path, c, separatorPosition(path));
        // A pattern sees the folder's own name alone, so ^ and $ anchor to
        // it and no match reaches into the parent folders.
        RuleResult r = applyPatternReplace(name, c, 1);
        if (r.isNewName()) r.name = parent + r.name;
        return r;
    }
    case FolderPass::Case: {
        RuleResult r = applyCase(name, c);
        if (r.isNewName()) r.name = parent + r.name;
        return r;
    }
    case FolderPass::None: break;
    }
    return RuleResult::skip();
}

TargetState folderTarget(FileSystem& fs, const RunPaths& paths) {
    if (fs.CheckNewPath(paths.from, paths.to)) return TargetState::Refused;
    return fs.FindName(paths.to, FileSystem::Lookup::FilesAndFolders) == lastComponent(paths.to) ? TargetState::Taken
                                                                                                 : TargetState::Free;
}

}  // namespace tv
