#include "vcl/qt/treeWidget.h"

#include <QHeaderView>
#include <QScrollBar>

#include "vcl/qt/qtString.h"

namespace vcl::qt {

std::unique_ptr<TreePeer> Backend::tree(TTreeView& tree, ControlPeer* parent) {
    return std::make_unique<TreeWidget>(tree, widget(parent));
}

TreeWidget::TreeWidget(TTreeView& view, QWidget* parent) : QTreeWidget(parent), Window{view} {
    setColumnCount(1);
    setHeaderHidden(true);
    // The one column is as wide as its widest row, so deep nodes scroll into view sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The hidden header's own label takes no width: the header would otherwise measure it,
    // in bold, for every sizing.
    headerItem()->setSizeHint(0, QSize(0, 0));
    // A double-click opens or closes a node; F2, or a second click on the selected node,
    // edits its label.
    setEditTriggers(EditKeyPressed | SelectedClicked);
}

void TreeWidget::setImages(ImageListPeer* images) {
    pictures = static_cast<const ImageStrip*>(images);
}

TTreeNode& TreeWidget::add(TTreeNode* parent, const AnsiString& text) {
    auto* made = new TreeItem(parent, text);
    if (parent)
        item(*parent).addChild(made);
    else
        addTopLevelItem(made);
    return made->node;
}

bool TreeWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Once: a flag change repaints the node, and edit is asked on every click and move.
    QTreeWidgetItem* node = itemFromIndex(index);
    if (node && !(node->flags() & Qt::ItemIsEditable))
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    return QTreeWidget::edit(index, trigger, event);
}

void TreeWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    QTreeWidget::dataChanged(topLeft, bottomRight, roles);
    resizeColumnToContents(0);
}

void TreeWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTreeWidget::scrollTo(index, hint);
    // Qt keeps a column wider than the view scrolled to its left edge; bring the node's
    // own place, one indentation step before its picture, into view.
    const int left = visualRect(index).left() - indentation();
    if (index.isValid() && (left < 0 || left + indentation() > viewport()->width()))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left);
}

QVariant TreeItem::data(int column, int role) const {
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return toQString(label);
    if (role == Qt::DecorationRole && column == 0)
        if (auto* tree = static_cast<TreeWidget*>(treeWidget()); tree && tree->images())
            return tree->images()->icon(node.ImageIndex, node.SelectedIndex);
    return QTreeWidgetItem::data(column, role);
}

void TreeItem::setData(int column, int role, const QVariant& value) {
    if (column != 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    const AnsiString edited = toAnsiString(value.toString());
    if (edited == label)
        return;
    label = edited;
    emitDataChanged();
}

} // namespace vcl::qt
