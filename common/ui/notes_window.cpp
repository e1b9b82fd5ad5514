#include "notes_window.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "accessibility.h"
#include "classic_form.h"
#include "clinical_notes.h"
#include "result_copy.h"

namespace calc {
namespace {

QString NotesText(const char* program) {
    QFile file(QStringLiteral(":/docs/clinical.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("calc: the clinical notes are not in the program");
        return {};
    }
    const QByteArray markdown = file.readAll();
    return QString::fromStdString(NotesOfProgram(markdown.toStdString(), program));
}

// Beside the main window on its screen: on the right where the notes fit,
// else on the left, else narrowed to the wider side (never below a readable
// width, where they then overlap the window).
void PlaceBeside(QWidget* notes, const QWidget* mainWindow) {
    constexpr int kGap = 8;
    constexpr int kNarrowest = 320;
    const QRect main = mainWindow->frameGeometry();
    QScreen* screen =
        mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int right = room.right() - main.right() - kGap;
    const int left = main.left() - room.left() - kGap;
    int width = notes->width();
    const bool onRight = right >= width || (left < width && right >= left);
    width = std::max(kNarrowest, std::min(width, onRight ? right : left));
    const int height = std::min(notes->height(), room.height());
    notes->resize(width, height);
    int x = onRight ? main.right() + 1 + kGap : main.left() - kGap - width;
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - width));
    const int y =
        std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    notes->move(x, y);
}

QWidget* MakeNotes(QWidget* mainWindow, const char* program) {
    auto* notes = new QWidget(mainWindow, Qt::Window);
    notes->setObjectName(QString::fromLatin1(kNotesName));
    notes->setAttribute(Qt::WA_DeleteOnClose);
    notes->setWindowTitle(CaptionShown(mainWindow) + QString::fromUtf8(kNotesTitleSuffix));
    MarkSecondaryWindow(notes);

    auto* text = new QTextBrowser(notes);
    text->setObjectName(QStringLiteral("NotesText"));
    // Links are shown, never followed: nothing leaves the program.
    text->setOpenLinks(false);
    text->setOpenExternalLinks(false);
    text->setMarkdown(NotesText(program));
    text->setAccessibleName(notes->windowTitle());
    // A face for reading running text, rather than the forms' Song face.
    QFont face(QStringLiteral("Noto Sans CJK SC"));
    face.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("AR PL UMing CN")});
    face.setPointSizeF(10);
    text->setFont(face);
    auto* layout = new QVBoxLayout(notes);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    notes->resize(560, 640);
    notes->setFocusProxy(text);

    CloseOnEscape(notes);
    return notes;
}

// Closes the notes with their main window.
class ClosesNotes : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            if (QWidget* notes = OpenNotesWindow(static_cast<QWidget*>(watched))) notes->close();
        }
        return false;
    }
};

}  // namespace

void InstallClinicalNotes(QWidget* mainWindow, const char* program) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, mainWindow, [mainWindow, program] {
        QWidget* notes = OpenNotesWindow(mainWindow);
        if (!notes) {
            notes = MakeNotes(mainWindow, program);
            PlaceBeside(notes, mainWindow);
        }
        notes->show();
        notes->raise();
        notes->activateWindow();
        notes->setFocus();
    });
    mainWindow->installEventFilter(new ClosesNotes(mainWindow));
}

QWidget* OpenNotesWindow(const QWidget* mainWindow) {
    // Closed notes are deleted soon after; until then they are not open.
    auto* notes = mainWindow->findChild<QWidget*>(QString::fromLatin1(kNotesName),
                                                  Qt::FindDirectChildrenOnly);
    return notes && notes->isVisible() ? notes : nullptr;
}

}  // namespace calc
