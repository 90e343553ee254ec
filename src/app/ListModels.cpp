/*
 * Feeds list views from callbacks into the program's state and turns dropped files into paths.
 * StateListModel keeps no rows of its own, so reload must follow a change of the state.
 * StateListView gets its row width from ExtentDelegate, and RenameListView adds the drops.
 */
#include "app/ListModels.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tv {

StateListModel::StateListModel(std::function<int()> count, std::function<QString(int)> text, QObject* parent)
    : QAbstractListModel(parent), count_(std::move(count)), text_(std::move(text)) {}

int StateListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a row has no children.
    if (parent.isValid()) return 0;
    return count_();
}

QVariant StateListModel::data(const QModelIndex& index, int role) const {
    // Checked against the count as it is now, since the state may have shrunk before reload is
    // called.
    if (!index.isValid() || index.row() >= count_()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return text_(index.row());
    return {};
}

void StateListModel::reload() {
    // A reset also drops the view's selection and current row, so a caller that wants them kept
    // has to set them again afterwards.
    beginResetModel();
    endResetModel();
}

QSize ExtentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The height of one line of the list's font; the text itself is never
    // measured here, the state has measured it for the extent.
    Q_UNUSED(index);
    const int height = option.fontMetrics.height() + 2;
    return QSize(extent_, height);
}

StateListView::StateListView(QWidget* parent) : QListView(parent), delegate_(new ExtentDelegate(this)) {
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
}

void StateListView::setHorizontalExtent(int pixels) {
    // An unchanged extent saves laying out the whole list again.
    if (pixels == delegate_->extent()) return;
    delegate_->setExtent(pixels);
    // Uniform rows are measured once; make the view measure again.
    doItemsLayout();
}

RenameListView::RenameListView(QWidget* parent) : StateListView(parent) {
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    viewport()->setAcceptDrops(true);
}

QStringList RenameListView::droppedPaths(const QMimeData* mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile()) continue;
        QString path = url.toLocalFile();
        while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
        if (!path.isEmpty()) paths.append(path);
    }
    return paths;
}

// The base class is not called: it would ask the model, which takes no dropped files, and refuse
// the drag.
void RenameListView::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void RenameListView::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void RenameListView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    emit pathsDropped(droppedPaths(event->mimeData()));
}

}  // namespace tv
