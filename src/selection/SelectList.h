#pragma once

#include <vector>

#include <QString>

// The select window's two lists: files of the listed folder (or of a
// recursive search) and subfolders. One is shown at a time.
namespace tv {

struct SelectFile {
    QString name;
    QString folder;      // ends in "/"
    bool selected = false;
    // The name's width in the list's font once it has been measured, else
    // negative; whoever changes the name leaves it negative again.
    float width = -1;
};

struct SelectFolder {
    QString path;        // full path, no trailing "/"
    bool selected = false;
};

struct SelectList {
    std::vector<SelectFile> files;
    std::vector<SelectFolder> folders;
};

}  // namespace tv
