// The floor for the start-up benchmark: a minimal Qt program showing the same window, a tree
// and a button with the same glyph at the same places, quitting after its first frame. The
// glyph is compiled in, as the program's is: the same pictures, from its resources.
#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("FormMain"));
    window.setGeometry(187, 110, 326, 279);
    QTreeWidget tree(&window);
    tree.setGeometry(6, 6, 229, 235);
    tree.setHeaderHidden(true);
    QIcon glyph(QStringLiteral(":/retry-16.png"));
    glyph.addFile(QStringLiteral(":/retry-32.png"));
    QPushButton button(glyph, QStringLiteral("Parse file"), &window);
    button.setGeometry(240, 48, 75, 25);
    window.show();
    return application.exec();
}
