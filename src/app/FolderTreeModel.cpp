/*
 * Serves a folder tree to Qt's views, reading each folder's subfolders from the file service when
 * they are first needed. The nodes form an owned tree under an invisible top node, and a model
 * index carries a bare pointer to its node. Nodes may therefore be added or destroyed only between
 * the matching begin and end calls, which let views drop or adjust their indexes. A node's loaded
 * flag decides whether it is read: load() sets it, and reload() clears it where the subfolders
 * have changed.
 */
#include "app/FolderTreeModel.h"

#include "app/Icons.h"

namespace tv {

FolderTreeModel::FolderTreeModel(FileSystem& fs, QObject* parent)
    : QAbstractItemModel(parent), fs_(fs), top_(std::make_unique<Node>()), folderIcon_(folderIcon()) {
    // The top node has no path of its own, so it must not be read from the file service.
    top_->loaded = true;
}

FolderTreeModel::~FolderTreeModel() = default;

void FolderTreeModel::setRootFolder(const QString& root) {
    beginResetModel();
    top_->children.clear();
    auto node = std::make_unique<Node>();
    node->path = root;
    // The root shows its full path as its name, unlike the folders below it. Nothing is read here;
    // the node starts out not loaded.
    node->name = root;
    node->parent = top_.get();
    top_->children.push_back(std::move(node));
    endResetModel();
}

QString FolderTreeModel::rootFolder() const {
    return top_->children.empty() ? QString() : top_->children.front()->path;
}

QString FolderTreeModel::folderOf(const QModelIndex& index) const {
    Node* node = nodeOf(index);
    return node == top_.get() ? QString() : node->path;
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : top_.get();
}

// The top node maps to the invalid index, the counterpart of nodeOf(). The stored row stays right
// because children are replaced as a whole, not removed one by one.
QModelIndex FolderTreeModel::indexOfNode(Node* node) const {
    if (!node || node == top_.get()) return {};
    return createIndex(node->row, 0, node);
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    Node* node = nodeOf(parent);
    if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size())) return {};
    return createIndex(row, 0, node->children[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return indexOfNode(nodeOf(child)->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0) return 0;
    return static_cast<int>(nodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Node* node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole: return node->name;
    case Qt::ToolTipRole: return node->path;
    case Qt::DecorationRole: return folderIcon_;
    default: return {};
    }
}

// A folder not yet read shows that it may be opened; reading it settles it.
bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
    const Node* node = nodeOf(parent);
    return !node->loaded || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const { return !nodeOf(parent)->loaded; }

void FolderTreeModel::fetchMore(const QModelIndex& parent) { load(nodeOf(parent), parent); }

// A folder that cannot be read shows no subfolders.
void FolderTreeModel::load(Node* node, const QModelIndex& index) {
    if (node->loaded) return;
    // Set before the folder is read, so that hasChildren() already answers no when the view reacts
    // to dataChanged below, and a folder that failed is not read again until reload() finds a
    // difference.
    node->loaded = true;
    QStringList paths;
    if (!fs_.ListSubfolders(node->path, paths).ok() || paths.isEmpty()) {
        // The expander goes away now that the folder is known to be empty.
        emit dataChanged(index, index);
        return;
    }
    // The range is inclusive, so three folders are announced as rows 0 to 2. An empty list has to
    // leave before this point, since its last row would be -1.
    beginInsertRows(index, 0, static_cast<int>(paths.size()) - 1);
    int row = 0;
    for (const QString& path : paths) {
        auto child = std::make_unique<Node>();
        child->path = path;
        // "/srv/data/photos" gives "photos". Without a slash lastIndexOf() returns -1 and the
        // whole path is kept.
        child->name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        child->parent = node;
        child->row = row++;
        node->children.push_back(std::move(child));
    }
    endInsertRows();
}

void FolderTreeModel::reload() {
    for (const auto& root : top_->children) reload(root.get());
}

void FolderTreeModel::reload(Node* node) {
    // A folder not opened yet will be read afresh when it is.
    if (!node->loaded) return;
    QStringList paths;
    if (!fs_.ListSubfolders(node->path, paths).ok()) paths.clear();
    QStringList shown;
    for (const auto& child : node->children) shown.append(child->path);
    // The order counts too. An unchanged folder keeps its nodes, and with them the view's indexes
    // and expanded state, while the check goes on below it.
    if (paths == shown) {
        for (const auto& child : node->children) reload(child.get());
        return;
    }
    const QModelIndex index = indexOfNode(node);
    if (!node->children.empty()) {
        beginRemoveRows(index, 0, static_cast<int>(node->children.size()) - 1);
        node->children.clear();
        endRemoveRows();
    }
    // load() returns at once for a loaded node, so the flag has to be cleared first. The new
    // children start out not loaded, so whatever was opened below them is forgotten.
    node->loaded = false;
    load(node, index);
}

QModelIndex FolderTreeModel::indexOfFolder(const QString& path) {
    if (top_->children.empty()) return {};
    Node* node = top_->children.front().get();
    QString rest = path;
    const QString root = node->path;
    // The closing slash keeps "/srv/data2" from passing as a folder below "/srv/data". A root of
    // "/" already has it.
    const QString rootSlash = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    while (rest.size() > 1 && rest.endsWith(QLatin1Char('/'))) rest.chop(1);
    // The second test covers a root given with a slash at its end: the path "/srv" matches the
    // root "/srv/".
    if (rest == root || rest + QLatin1Char('/') == rootSlash) return indexOfNode(node);
    if (!rest.startsWith(rootSlash)) return {};
    const QStringList parts = rest.mid(rootSlash.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // Does nothing for folders read before; otherwise it inserts rows, so a lookup can make
        // the tree grow even if it ends without a match.
        load(node, indexOfNode(node));
        Node* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        if (!next) return {};
        node = next;
    }
    return indexOfNode(node);
}

}  // namespace tv
