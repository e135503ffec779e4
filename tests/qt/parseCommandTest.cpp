// The parse command as a user runs it: the real button, the real file dialog, the tree; and
// the command's read of a file, where only a call alone can set the scene.
#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "tests/qt/commandRunner.h"
#include "tests/qt/vclTestMain.h"
#include "vcl/qt/qtString.h"
#include "vcl/readFileStart.h"

namespace {

// The size of the one allocation that is to fail, once; 0 for none.
std::atomic<std::size_t> failingAllocation{0};

} // namespace

// Every allocation of the test program, so that one of them can be made to fail; each form
// of new and delete alike, so that all of them pair (the sanitizers check that they do).
void* operator new(std::size_t size) {
    std::size_t failing = size;
    if (size && failingAllocation.compare_exchange_strong(failing, 0))
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

// Ends the test program when it is not dismissed within a few seconds: a command that waits
// for another program would otherwise hang the test for good.
class Watchdog {
public:
    explicit Watchdog(const char* what)
        : thread([this, what] {
              std::unique_lock lock(mutex);
              if (!dismissed.wait_for(lock, std::chrono::seconds(5), [this] { return done; })) {
                  std::fprintf(stderr, "FAIL: the command froze on %s\n", what);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        dismissed.notify_one();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable dismissed;
    bool done = false;
    std::thread thread;
};

// The descriptors a special file's other end keeps open for as long as the case runs.
struct OtherEnd {
    std::vector<int> fds;
    ~OtherEnd() {
        for (int fd : fds)
            close(fd);
    }
    int keep(int fd) {
        if (fd < 0)
            throw std::runtime_error("cannot set up the special file");
        fds.push_back(fd);
        return fd;
    }
};

// Root may open any file for writing; without CAP_DAC_OVERRIDE it is held to the file's mode
// as every other user is, for as long as this lives.
class HeldToFileModes {
public:
    HeldToFileModes() {
        if (syscall(SYS_capget, &header, saved) != 0)
            throw std::runtime_error("cannot read the capabilities");
        __user_cap_data_struct held[2] = {saved[0], saved[1]};
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        if (syscall(SYS_capset, &header, held) != 0)
            throw std::runtime_error("cannot drop CAP_DAC_OVERRIDE");
    }
    ~HeldToFileModes() { syscall(SYS_capset, &header, saved); }
    HeldToFileModes(const HeldToFileModes&) = delete;
    HeldToFileModes& operator=(const HeldToFileModes&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};

// The process's controlling terminal, as the kernel numbers it; 0 for none.
int controllingTerminal() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        throw std::runtime_error("no /proc/self/stat");
    // The fields after the command's name, which is in parentheses: state, ppid, pgrp,
    // session, tty_nr.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(4).toInt();
}

// The style of a header, noting each heading it paints: its text, and whether any had a
// picture.
class PaintedHeadings : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* heading = qstyleoption_cast<const QStyleOptionHeader*>(option);
            heading && element == CE_Header) {
            headings << heading->text;
            pictures = pictures || !heading->icon.isNull();
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStringList headings;
    mutable bool pictures = false;
};

QHeaderView& detailsHeader(QFileDialog& dialog) {
    return *dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
}

// What a file dialog sets up in its detail view's header: the sections' state (their order,
// sizes, sorting, which are hidden), the header's context menu and the menu's items.
QStringList setUp(const QHeaderView& header) {
    QStringList setUp{QString::fromLatin1(header.saveState().toHex()),
                      QString::number(header.contextMenuPolicy())};
    for (const QAction* action : header.actions())
        setUp << action->text();
    return setUp;
}

enum class Special { pipeWithoutWriter, silentWriter, writerDone, terminal, ptmx, zero, null };

} // namespace

Q_DECLARE_METATYPE(Special)

class ParseCommandTest : public QObject {
    Q_OBJECT

    std::optional<CommandRunner> runner;
    bool terminalFree = false;

    QString write(const QString& name, const QByteArray& content) {
        return runner->write(name, content);
    }
    QString parse(std::optional<QString> path) { return runner->parse(std::move(path)); }

    // Runs the open dialog as the command does and, once it is on the screen and `ready`
    // holds for it (or after half a minute, for the checks to fail on), `read`s it and
    // cancels it.
    void readTheDialog(const std::function<bool(QFileDialog&)>& ready,
                       const std::function<void(QFileDialog&)>& read) {
        const QDeadlineTimer deadline(30000);
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !dialog->windowHandle() ||
                !dialog->windowHandle()->isExposed() || (!ready(*dialog) && !deadline.hasExpired()))
                return;
            look.stop();
            read(*dialog);
            dialog->reject();
        });
        look.start();
        runner->form->OpenDialogMain->Execute();
    }

private slots:
    void initTestCase() {
        // A session of its own, without a terminal: a terminal the command opened would
        // become its controlling terminal unless the open says otherwise. A process that
        // leads a group (started by a shell's job control) cannot have one.
        setsid();
        terminalFree = getsid(0) == getpid() && controllingTerminal() == 0;
        if (!terminalFree)
            qInfo("not a session leader without a terminal: terminals are not watched");
        runner.emplace();
    }

    // Whatever the toolkit warned of besides the commands, each test function's fault.
    void cleanup() {
        const QString warned = runner->warnings.take();
        QVERIFY2(warned.isEmpty(), qPrintable(warned));
    }

    // A program picked by mistake, this one: the window neither crashes nor hangs and shows
    // what expat makes of its bytes, nothing, without a box.
    void aProgramShowsNothing() {
        QFile program(QCoreApplication::applicationFilePath());
        QVERIFY(program.open(QIODevice::ReadOnly));
        QCOMPARE(parse(write(QStringLiteral("bad"), program.read(2048))), QString());
    }

    // Files that another program feeds, or nobody does: the command takes what is there at
    // that moment, never waits, and the next command works.
    void specialFilesNeverFreezeTheWindow_data() {
        QTest::addColumn<Special>("special");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pipe with no writer") << Special::pipeWithoutWriter << "";
        QTest::newRow("pipe whose writer says nothing") << Special::silentWriter << "";
        QTest::newRow("pipe whose writer wrote a document and closed")
            << Special::writerDone << "a(b)";
        QTest::newRow("terminal nobody types into") << Special::terminal << "";
        QTest::newRow("/dev/ptmx") << Special::ptmx << "";
        QTest::newRow("/dev/zero") << Special::zero << "";
        QTest::newRow("/dev/null") << Special::null << "";
    }

    void specialFilesNeverFreezeTheWindow() {
        QFETCH(Special, special);
        QFETCH(QString, expected);
        OtherEnd other;
        const QByteArray fifo = QFile::encodeName(runner->path(QStringLiteral("fifo")));
        QString path = QFile::decodeName(fifo);
        switch (special) {
        case Special::pipeWithoutWriter:
        case Special::silentWriter:
        case Special::writerDone:
            unlink(fifo.constData());
            QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
            if (special == Special::silentWriter)
                other.keep(open(fifo.constData(), O_RDWR | O_NONBLOCK));
            if (special == Special::writerDone) {
                // A reader of its own keeps the written bytes in the pipe once the writer is gone.
                other.keep(open(fifo.constData(), O_RDONLY | O_NONBLOCK));
                const int writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                QVERIFY(writer >= 0);
                QCOMPARE(::write(writer, "<a><b/></a>", 11), ssize_t(11));
                close(writer);
            }
            break;
        case Special::terminal: {
            const int master = other.keep(posix_openpt(O_RDWR | O_NOCTTY));
            QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
            path = QFile::decodeName(ptsname(master));
            break;
        }
        case Special::ptmx:
            path = QStringLiteral("/dev/ptmx");
            break;
        case Special::zero:
            path = QStringLiteral("/dev/zero");
            break;
        case Special::null:
            path = QStringLiteral("/dev/null");
            break;
        }
        {
            Watchdog watchdog(QTest::currentDataTag());
            QCOMPARE(parse(path), expected);
        }
        if (terminalFree)
            QCOMPARE(controllingTerminal(), 0);
        QCOMPARE(parse(write(QStringLiteral("after.xml"), "<after/>")), QStringLiteral("after"));
    }

    // Reading a listed file to guess its type could block the dialog (/proc/kmsg does, for
    // root): the dialog opens none of the files it lists.
    void theDialogReadsNoFileItLists() {
        // No name extension: only its bytes could tell what it is.
        write(QStringLiteral("listed"), "<?xml version='1.0'?><a/>");
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(runner->path(".")).constData(),
                                  IN_OPEN) >= 0);
        // The dialog opens on the folder of the file last chosen, whatever an earlier test
        // left it showing.
        runner->form->OpenDialogMain->FileName =
            runner->path(QStringLiteral("listed")).toStdString();
        int listed = -1;
        QString shown;
        readTheDialog(
            [](QFileDialog& dialog) {
                const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
                return !list->model()
                            ->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                    QStringLiteral("listed"), 1, Qt::MatchExactly)
                            .isEmpty();
            },
            [&](QFileDialog& dialog) {
                auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
                // Drawn as the user sees it: every shown file's name, picture and type.
                list->grab();
                listed = list->model()->rowCount(list->rootIndex());
                shown = dialog.directory().canonicalPath();
            });
        QCOMPARE(shown, QDir(runner->path(QStringLiteral("."))).canonicalPath());
        QVERIFY2(listed > 0, "the dialog never listed the file");

        char events[4096];
        const ssize_t length = read(watch, events, sizeof events);
        close(watch);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            QVERIFY2(event->mask & IN_ISDIR, event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }

    // The detail view's header is the one the dialog sets up, but for the pictures: it paints
    // its headings' text alone.
    void theDetailViewsHeaderPaintsNoPictures() {
        PaintedHeadings painted;
        QStringList shown, own;
        readTheDialog([](QFileDialog&) { return true; },
                      [&](QFileDialog& dialog) {
                          QHeaderView& header = detailsHeader(dialog);
                          header.setStyle(&painted);
                          header.grab();
                          header.setStyle(nullptr);
                          shown = setUp(header);
                          // A dialog of Qt's own, in the same font.
                          QFileDialog qts(dialog.parentWidget());
                          own = setUp(detailsHeader(qts));
                      });
        QCOMPARE(painted.headings,
                 (QStringList{QStringLiteral("Name"), QStringLiteral("Size"),
                              QStringLiteral("Type"), QStringLiteral("Date Modified")}));
        QVERIFY(!painted.pictures);
        QCOMPARE(shown, own);
    }

    // As a path is typed, the dialog's list selects each folder it passes through; on a busy
    // machine one can stay selected out of the list's sight (here the folder shown). Enter
    // then opens the file named, not that folder.
    void aFolderSelectedOutOfSightIsNotOpened() {
        const QString path = write(QStringLiteral("named.xml"), "<named/>");
        runner->form->OpenDialogMain->FileName = path.toStdString();
        bool answered = false;
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name =
                dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name || !name->hasFocus())
                return;
            // Still open after Enter: it went into the folder.
            if (std::exchange(answered, true)) {
                dialog->reject();
                return;
            }
            auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            list->selectionModel()->select(list->rootIndex(),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QTest::keyClick(name, Qt::Key_Return);
        });
        look.start();
        QVERIFY(runner->form->OpenDialogMain->Execute());
        QCOMPARE(toQString(runner->form->OpenDialogMain->FileName), path);
    }

    // The file is only read: one that its reader may not write opens and parses as any other.
    void aFileNobodyMayWriteIsRead() {
        const QString path = write(QStringLiteral("read-only.xml"), "<a><b/></a>");
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        HeldToFileModes modes;
        QCOMPARE(parse(path), QStringLiteral("a(b)"));
    }

    // A program started with its standard input closed gets descriptor 0 for the first file
    // it opens: a file as any other.
    void aFileOpenedAsDescriptorZeroIsRead() {
        const QString path = write(QStringLiteral("zero.xml"), "<zero/>");
        char start[16];
        close(STDIN_FILENO);
        QCOMPARE(readFileStart(toAnsiString(path), start, sizeof start),
                 std::optional<std::size_t>(7));
    }

    // The tree fails as it takes its third node, in the program's own code (the copy of a
    // long name finds no memory): the box shows why, the nodes it took stay, no later event
    // reaches it, and the window goes on.
    void aHandlerFailureIsShownAndTheWindowGoesOn() {
        const QByteArray name(332, 'n');
        const QString path = write(QStringLiteral("three.xml"), "<a><b/><" + name + "/><c/></a>");
        {
            FileDialogDriver dialogs(path);
            BoxWatcher boxes;
            failingAllocation = std::size_t(name.size()) + 1;
            QTest::mouseClick(&vcl::qt::button(*runner->form->BitBtnGo), Qt::LeftButton);
            QCOMPARE(failingAllocation.exchange(0), std::size_t(0));
            QCOMPARE(dialogs.shown, 1);
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.front().title, QStringLiteral("Sample zandrel application"));
            QCOMPARE(boxes.boxes.front().text, QStringLiteral("std::bad_alloc"));
        }
        QCOMPARE(outline(*runner->form->TreeViewMain), QStringLiteral("a(b)"));
        QCOMPARE(runner->form->parser, nullptr);
        QVERIFY(vcl::qt::widget(*runner->form).isVisible());
        QCOMPARE(parse(path), QStringLiteral("a(b, %1, c)").arg(QLatin1String(name)));
    }
};

VCL_TEST_MAIN(ParseCommandTest)
#include "parseCommandTest.moc"
