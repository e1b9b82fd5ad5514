#include "notes_window.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>

#include "accessibility.h"
#include "classic_form.h"
#include "clinical_notes.h"
#include "program.h"

namespace calc {
namespace {

// The notes in the desktop's language: Chinese where it asks for Chinese,
// else the English document.
QString NotesText(const char* program) {
    auto env = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    std::string locale = env("LC_ALL");
    if (locale.empty()) locale = env("LC_MESSAGES");
    if (locale.empty()) locale = env("LANG");
    const bool chinese = DesktopPrefersChinese(env("LANGUAGE"), locale);
    QFile file(chinese ? QStringLiteral(":/docs/clinical.zh.md")
                       : QStringLiteral(":/docs/clinical.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("calc: the clinical notes are not in the program");
        return {};
    }
    const QByteArray markdown = file.readAll();
    return QString::fromStdString(NotesOfProgram(markdown.toStdString(), program));
}

// Every line wraps at the width of the window, formulas and tables too, so
// that nothing needs a sideways scroll.
void WrapEverything(QTextBrowser* text) {
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    // Wrapped lines may pass the edge by the blank that ends them (a blank
    // before a change of face); no scroll bar for that.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextCursor cursor(text->document());
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().nonBreakableLines()) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setNonBreakableLines(false);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    text->document()->setModified(false);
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
    WrapEverything(text);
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

// The frame the notes will get: as the window manager says ahead, else as
// the main window has it (the same manager frames both alike).
QMargins FrameOfNotes(QWidget* notes, const QWidget* mainWindow, const QScreen* screen) {
    const QMargins ahead = WindowFrameAhead(notes, screen);
    if (!ahead.isNull()) return ahead;
    const QRect outer = mainWindow->frameGeometry();
    const QRect inner = mainWindow->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Where a platform took the place given before the first showing for the
// frame's rather than the client area's, the frame is moved back within the
// room once it is known.
void KeepWithin(QWidget* notes, const QRect& room) {
    const QRect frame = notes->frameGeometry();
    if (room.contains(frame)) return;
    const int x = std::clamp(frame.left(), room.left(),
                             std::max(room.left(), room.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - frame.height()));
    notes->move(notes->pos() + QPoint(x - frame.left(), y - frame.top()));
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

QRect NotesPlacement(const QRect& mainFrame, const QRect& room, const QMargins& frame,
                     const QSize& wanted) {
    constexpr int kGap = 8;
    constexpr int kNarrowest = 320;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int wantedWidth = wanted.width() + frameWidth;
    // The room on either side of the main window, for the notes and frame.
    const int right = room.right() - mainFrame.right() - kGap;
    const int left = mainFrame.left() - room.left() - kGap;
    const bool onRight = right >= wantedWidth || (left < wantedWidth && right >= left);
    int width = std::min(wantedWidth, onRight ? right : left);
    // Never below a readable width (over the window's edge where the side is
    // narrower), never wider than the screen.
    width = std::min(std::max(width, kNarrowest + frameWidth), room.width());
    const int height = std::min(wanted.height() + frameHeight, room.height());
    int x = onRight ? mainFrame.right() + 1 + kGap : mainFrame.left() - kGap - width;
    x = std::clamp(x, room.left(), room.right() + 1 - width);
    const int y = std::clamp(mainFrame.top(), room.top(), room.bottom() + 1 - height);
    return QRect(x, y, width, height).marginsRemoved(frame);
}

void InstallClinicalNotes(QWidget* mainWindow, const char* program) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
    key->setContext(Qt::WindowShortcut);
    // The name is kept: the caller's text need not outlive the call.
    QObject::connect(
        key, &QShortcut::activated, mainWindow, [mainWindow, name = std::string(program)] {
            const char* program = name.c_str();
            QWidget* notes = OpenNotesWindow(mainWindow);
            std::optional<QRect> placedIn;
            if (!notes) {
                notes = MakeNotes(mainWindow, program);
                QScreen* screen =
                    mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
                const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
                const QRect place =
                    NotesPlacement(mainWindow->frameGeometry(), room,
                                   FrameOfNotes(notes, mainWindow, screen), notes->size());
                notes->resize(place.size());
                // Before the first showing, move() places the client area.
                notes->move(place.topLeft());
                placedIn = room;
            }
            notes->show();
            if (placedIn) KeepWithin(notes, *placedIn);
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
