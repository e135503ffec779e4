#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QStyleOptionHeader>
#include <QTreeView>

#include "vcl/qt/peers.h"

namespace {

// Tells a file's type by its name alone. The dialog asks for the type of every file it lists,
// on the GUI thread; guessing from the contents would read each file, and a file such as
// /proc/kmsg blocks that read for as long as it has nothing to say.
class TypeByName : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

// The header of the dialog's detail view, painting each heading without its picture: the
// files' model makes the first one's anew on every paint, and each new one takes a new place
// in the program's pixmap cache, which so grew with every command by what the dialog had
// painted. The header drops them itself: on a model of its own that dropped them, it would
// refuse, with a warning, the index of each folder the view enters.
class HeadingsWithoutPictures : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override {
        QHeaderView::initStyleOptionForIndex(option, section);
        option->icon = QIcon();
    }
};

// Gives `details` a header that paints no pictures, set up as the dialog set up its own:
// its sections, their sizes and sorting, and the actions that show and hide them.
void withoutHeadingPictures(QTreeView& details) {
    const QHeaderView& made = *details.header();
    auto* header = new HeadingsWithoutPictures(made.orientation());
    header->setContextMenuPolicy(made.contextMenuPolicy());
    header->addActions(made.actions());
    const QByteArray state = made.saveState();
    // The view takes the header, on its own model and selection, and deletes the
    // dialog's.
    details.setHeader(header);
    header->restoreState(state);
}

// Qt's file dialog, confirming what its list shows. As a path is typed into the name field,
// the dialog selects in its list each folder the path passes through, and drops it again
// at the next key; on a busy machine, while its files' model is still filling the folders
// the path names, a folder can stay selected, out of the list's sight (the folder shown,
// or one above it). Confirming then took that folder in place of the typed name: Enter
// went into the folder shown, again at every Enter, and the file was never opened.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (auto* list = findChild<QListView*>(QStringLiteral("listView"))) {
            QItemSelectionModel& selection = *list->selectionModel();
            for (const QModelIndex& row : selection.selectedRows())
                if (row.parent() != list->rootIndex())
                    selection.select(row,
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
        QFileDialog::accept();
    }
};

// The dialog, made once: setting up its views, models and pictures costs far more than
// showing it. The types outlive the dialog that uses them.
class OpenDialog final : public vcl::OpenDialogPeer {
public:
    explicit OpenDialog(QWidget* owner) : dialog(owner) {
        // The platform's own title; a native dialog would otherwise show none.
        dialog.setWindowTitle(QFileDialog::tr("Open"));
        dialog.setIconProvider(&types);
        if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
            withoutHeadingPictures(*details);
    }

    std::optional<AnsiString> execute(const AnsiString& file) override {
        // The file last confirmed, chosen again: the dialog shows its folder and its name, and
        // no file selected for an earlier command goes with a name the user types now.
        // Setting the name anew also empties the name field's undo history, which would
        // otherwise keep every key typed into it for as long as the program runs.
        if (!file.IsEmpty())
            dialog.selectFile(toQString(file));
        // The name shown selected, as the platform's dialogs show it: what the user types
        // replaces it.
        if (name)
            name->selectAll();
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return toAnsiString(dialog.selectedFiles().value(0));
    }

private:
    TypeByName types;
    FileDialog dialog;
    // The field the user types the file's name or path into.
    QLineEdit* const name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
};

} // namespace

std::unique_ptr<vcl::OpenDialogPeer> vcl::qt::Backend::openDialog(ControlPeer* owner) {
    return std::make_unique<OpenDialog>(widget(owner));
}
