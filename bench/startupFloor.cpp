// The floor for the start-up benchmark: the program's window written by hand in Qt, as its
// description has it, quitting after its first frame: the caption, place and size; the
// form's font, with the sans-serif stand-in for its missing family; the program's icon and
// its image strip cut into pictures; a one-column tree without a header, its column as wide
// as its rows, indent 19, labels edited in place, named for screen readers; a button that
// takes no Enter, with the glyph at 16 and 32 px; the platform's texts in the desktop's
// language. The pictures are the program's own, read as PNG with the format given.
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>

#include <vector>

namespace {

QPixmap picture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_FILE_NAME));
    QApplication::setApplicationName(QStringLiteral("Sample zandrel application"));
    QApplication::setWindowIcon(picture(QStringLiteral(":/MAINICON")));
    QTranslator platformTexts;
    if (platformTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&platformTexts);

    QWidget window;
    window.setWindowTitle(QStringLiteral("FormMain"));
    window.setGeometry(187, 110, 326, 279);
    QFont font = window.font();
    font.setFamilies({QStringLiteral("MS Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    window.setFont(font);

    const QPixmap strip = picture(QStringLiteral(":/IMAGELIST"));
    std::vector<QPixmap> images;
    for (int left = 0; left < strip.width(); left += 16)
        images.push_back(strip.copy(left, 0, 16, 16));

    QTreeWidget tree(&window);
    tree.setGeometry(6, 6, 229, 235);
    tree.setColumnCount(1);
    tree.setHeaderHidden(true);
    tree.header()->setStretchLastSection(false);
    tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree.setIndentation(19);
    tree.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tree.setAccessibleName(QStringLiteral("Element tree"));

    QIcon glyph;
    glyph.addPixmap(picture(QStringLiteral(":/retry-16.png")));
    glyph.addPixmap(picture(QStringLiteral(":/retry-32.png")));
    QPushButton button(glyph, QStringLiteral("Parse file"), &window);
    button.setGeometry(240, 48, 75, 25);
    button.setAutoDefault(false);

    window.show();
    return application.exec();
}
