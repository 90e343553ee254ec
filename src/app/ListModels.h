#pragma once

#include <functional>

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

class QMimeData;

namespace tv {

// A list of texts read straight from the state, one row per entry: the view
// asks only for the rows it shows, so a list of 100,000 entries costs no
// more to show than a screenful.
class StateListModel : public QAbstractListModel {
    Q_OBJECT
public:
    StateListModel(std::function<int()> count, std::function<QString(int)> text, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The state changed: show it again.
    void reload();

private:
    std::function<int()> count_;
    std::function<QString(int)> text_;
};

// Every row as wide as the list's horizontal extent, so the horizontal
// scroll bar covers exactly the extent the state computed.
class ExtentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setExtent(int pixels) { extent_ = pixels; }
    int extent() const { return extent_; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int extent_ = 0;
};

// A list box over a StateListModel with a settable horizontal extent.
class StateListView : public QListView {
    Q_OBJECT
public:
    explicit StateListView(QWidget* parent = nullptr);
    void setHorizontalExtent(int pixels);
    int horizontalExtent() const { return delegate_->extent(); }

private:
    ExtentDelegate* delegate_;
};

// The rename list: a list box that takes drops of files and folders from the
// file manager. Any drop is accepted; the local files among its URLs are
// passed on (none for a drop that carries no files).
class RenameListView : public StateListView {
    Q_OBJECT
public:
    explicit RenameListView(QWidget* parent = nullptr);

    // The local paths a drop carries, without trailing "/" (a root keeps it).
    static QStringList droppedPaths(const QMimeData* mime);

signals:
    void pathsDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace tv
