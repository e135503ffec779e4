/*
 * Runs a modal file dialog and replaces FileName only on acceptance, so cancelling keeps the
 * earlier path.
 */
#include "vcl/TOpenDialog.h"

#include <QFile>
#include <QFileDialog>

bool TOpenDialog::Execute() {
    QFileDialog dialog(qobject_cast<QWidget*>(parent()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FileName = QFile::encodeName(dialog.selectedFiles().value(0));
    return true;
}
