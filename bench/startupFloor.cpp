// The floor for the start-up benchmark: a minimal Qt program showing the same window, a tree
// and a button with its glyph at the same places, quitting after its first frame.
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("FormMain"));
    window.setGeometry(187, 110, 326, 279);
    QTreeWidget tree(&window);
    tree.setGeometry(6, 6, 229, 235);
    tree.setHeaderHidden(true);
    QPushButton button(window.style()->standardIcon(QStyle::SP_BrowserReload),
                       QStringLiteral("Parse file"), &window);
    button.setGeometry(240, 48, 75, 25);
    window.show();
    return application.exec();
}
