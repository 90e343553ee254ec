#pragma once

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QIcon>

#include "platform/FileSystem.h"

namespace tv {

// The folder tree: the folders (never the files) below one root folder,
// read from the file service when a folder is first opened. Everything
// happens at once on the calling thread, so a folder can be selected right
// after the root was set.
class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit FolderTreeModel(FileSystem& fs, QObject* parent = nullptr);
    ~FolderTreeModel() override;

    void setRootFolder(const QString& root);
    QString rootFolder() const;
    // Reads the folders opened so far again; a folder whose subfolders
    // changed (a run renamed them) gets them anew, the others stay as
    // they are.
    void reload();

    // The index of a folder at or below the root, reading the folders on the
    // way; invalid when the folder is not there.
    QModelIndex indexOfFolder(const QString& path);
    QString folderOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Node {
        QString path;
        QString name;
        Node* parent = nullptr;
        int row = 0;
        bool loaded = false;
        std::vector<std::unique_ptr<Node>> children;
    };
    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOfNode(Node* node) const;
    void load(Node* node, const QModelIndex& index);
    void reload(Node* node);

    FileSystem& fs_;
    std::unique_ptr<Node> top_;   // holds the root folder as its only child
    QIcon folderIcon_;
};

}  // namespace tv
