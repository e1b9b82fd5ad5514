#include "out_of_date_look.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>
#include <QVariant>
#include <QWidget>

namespace calc {
namespace {

// The greyed text, and the strike behind it (each channel lighter than the
// grey, so that the line never covers a stroke). Their twins for a field of
// light text on a dark ground.
const QColor kGreyedText(0x70, 0x70, 0x70);
const QColor kStrike(0xE8, 0x9C, 0x9C);
const QColor kGreyedTextOnDark(0xA8, 0xA8, 0xA8);
const QColor kStrikeOnDark(0x70, 0x38, 0x38);

// The text lines of a field in the coordinates of the widget it is drawn on:
// where each line's text begins and ends, its top, height and baseline.
struct TextLine {
    int left, right, top, height, baseline;
};

bool DarkGround(const QWidget* field) {
    const QPalette& p = field->palette();
    const bool edit =
        qobject_cast<const QLineEdit*>(field) || qobject_cast<const QAbstractScrollArea*>(field);
    const QColor ground = p.color(edit ? QPalette::Base : QPalette::Window);
    const QColor text = p.color(edit ? QPalette::Text : QPalette::WindowText);
    return ground.lightness() < text.lightness();
}

QList<TextLine> LinesOf(QLineEdit* edit) {
    const QString text = edit->displayText();
    if (text.isEmpty()) return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    r = r.marginsRemoved(edit->textMargins());
    // A line edit keeps its text 2 pixels in from the sides of that rectangle.
    r.adjust(2, 0, -2, 0);
    const int width = QFontMetrics(edit->font()).horizontalAdvance(text);
    int left = r.left();
    if (width < r.width()) {
        const Qt::Alignment align =
            QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        if (align & Qt::AlignRight) {
            left = r.right() + 1 - width;
        } else if (align & Qt::AlignHCenter) {
            left = r.left() + (r.width() - width) / 2;
        }
    }
    const int right = std::min(left + width, r.right() + 1);
    // The cursor's rectangle spans the line of text, wherever it is placed.
    const QRect line = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics fm(edit->font());
    return {{left, right, line.top(), fm.height(), line.top() + fm.ascent()}};
}

QList<TextLine> LinesOf(QPlainTextEdit* box) {
    QList<TextLine> lines;
    const QRect view = box->viewport()->rect();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout) continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.textLength() == 0) continue;
            QTextCursor at(block);
            at.setPosition(block.position() + line.textStart());
            const QRect start = box->cursorRect(at);
            if (start.bottom() < view.top() || start.top() > view.bottom()) continue;
            const int left = start.left() + start.width() / 2;
            lines.append({left, left + qRound(line.naturalTextWidth()), start.top(),
                          qRound(line.height()), start.top() + qRound(line.ascent())});
        }
    }
    return lines;
}

QRect LabelTextRect(const QLabel* label, int* flags) {
    QRect r = label->contentsRect();
    const int m = label->margin();
    r.adjust(m, m, -m, -m);
    *flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap()) *flags |= Qt::TextWordWrap;
    return r;
}

QList<TextLine> LinesOf(QLabel* label) {
    if (label->text().isEmpty()) return {};
    int flags = 0;
    const QRect r = LabelTextRect(label, &flags);
    const QFontMetrics fm(label->font());
    const QRect used = fm.boundingRect(r, flags, label->text());
    QList<TextLine> lines;
    for (int top = used.top(); top + fm.height() <= used.bottom() + 1; top += fm.lineSpacing()) {
        lines.append({std::max(used.left(), r.left()), std::min(used.right() + 1, r.right() + 1),
                      top, fm.height(), top + fm.ascent()});
    }
    return lines;
}

// A label of plain text without a frame, which the look draws itself: a
// label draws with its own font, strike and all.
bool DrawnHere(const QLabel* label) {
    return label->frameWidth() == 0 && label->pixmap().isNull() &&
           !(label->textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           (label->textFormat() == Qt::PlainText ||
            (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
}

void DrawLabelText(QLabel* label) {
    QPainter p(label);
    QFont plain = label->font();
    plain.setStrikeOut(false);
    p.setFont(plain);
    int flags = 0;
    const QRect r = LabelTextRect(label, &flags);
    QStyleOption option;
    option.initFrom(label);
    label->style()->drawItemText(&p, r, flags, option.palette, label->isEnabled(), label->text(),
                                 label->foregroundRole());
}

// Greys what is drawn of the text and lays the strike behind its strokes.
void DrawMark(QWidget* on, const QFont& font, const QList<TextLine>& lines, bool dark) {
    if (lines.isEmpty()) return;
    QPainter p(on);
    const QFontMetrics fm(font);
    // One pixel at the screen's scale, at the height of a classic strike.
    const int thickness = std::max(1, fm.lineWidth());
    const int aboveBase = std::max(1, fm.ascent() / 3);
    for (const TextLine& l : lines) {
        const QRect box(l.left, l.top, l.right - l.left, l.height);
        p.setCompositionMode(dark ? QPainter::CompositionMode_Darken
                                  : QPainter::CompositionMode_Lighten);
        p.fillRect(box, dark ? kGreyedTextOnDark : kGreyedText);
        p.setCompositionMode(dark ? QPainter::CompositionMode_Lighten
                                  : QPainter::CompositionMode_Darken);
        p.fillRect(QRect(l.left, l.baseline - aboveBase - thickness / 2, box.width(), thickness),
                   dark ? kStrikeOnDark : kStrike);
    }
}

// Follows the marked fields: keeps their drawn text plain while their font
// is struck out, and draws the mark over what they paint.
class Look : public QObject {
  public:
    static Look* Instance() {
        static QPointer<Look> look;
        if (!look) {
            look = new Look;
            look->setParent(QCoreApplication::instance());
        }
        return look;
    }

    void Show(QWidget* field, bool on) {
        QFont font = field->font();
        font.setStrikeOut(on);
        if (!IsField(field)) {
            field->setFont(font);
            return;
        }
        QWidget* surface = SurfaceOf(field);
        if (on) {
            field->installEventFilter(this);
            if (surface != field) surface->installEventFilter(this);
        }
        // The strike reaches the font but not the text the field draws: the
        // field is not told of the change.
        silent_ = field;
        field->setFont(font);
        silent_ = nullptr;
        if (!on) {
            field->removeEventFilter(this);
            if (surface != field) surface->removeEventFilter(this);
        }
        surface->update();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FontChange) {
            if (widget == silent_) return true;
            if (widget == passing_ || !IsField(widget)) return false;
            // A new face from elsewhere: the field draws it plain, and the
            // strike goes back on the font alone.
            passing_ = widget;
            if (widget->font().strikeOut()) {
                QFont plain = widget->font();
                plain.setStrikeOut(false);
                widget->setFont(plain);
            } else {
                QCoreApplication::sendEvent(widget, event);
            }
            passing_ = nullptr;
            QFont struck = widget->font();
            struck.setStrikeOut(true);
            silent_ = widget;
            widget->setFont(struck);
            silent_ = nullptr;
            return true;
        }
        if (event->type() != QEvent::Paint || widget == painting_) return false;
        QWidget* field = FieldOf(widget);
        if (!field) return false;
        auto* label = qobject_cast<QLabel*>(field);
        if (label && DrawnHere(label)) {
            DrawLabelText(label);
        } else {
            // The field paints itself first; the mark goes over it.
            painting_ = widget;
            QCoreApplication::sendEvent(widget, event);
            painting_ = nullptr;
        }
        DrawMark(widget, field->font(), Lines(field), DarkGround(field));
        return true;
    }

  private:
    static QWidget* SurfaceOf(QWidget* field) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) return area->viewport();
        return field;
    }

    static bool IsField(QObject* o) {
        return qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) ||
               qobject_cast<QLabel*>(o);
    }

    // The marked field a widget draws, or none.
    static QWidget* FieldOf(QWidget* widget) {
        QWidget* field = widget;
        if (!IsField(field) && field->parentWidget() &&
            qobject_cast<QAbstractScrollArea*>(field->parentWidget())) {
            field = field->parentWidget();
        }
        return IsField(field) && field->font().strikeOut() ? field : nullptr;
    }

    static QList<TextLine> Lines(QWidget* field) {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) return LinesOf(edit);
        if (auto* box = qobject_cast<QPlainTextEdit*>(field)) return LinesOf(box);
        if (auto* label = qobject_cast<QLabel*>(field)) return LinesOf(label);
        return {};
    }

    QWidget* silent_ = nullptr;   // told nothing of its new font
    QWidget* passing_ = nullptr;  // takes its new font as any widget does
    QWidget* painting_ = nullptr;
};

}  // namespace

void ShowOutOfDate(QWidget* field, bool outOfDate) {
    Look::Instance()->Show(field, outOfDate);
}

}  // namespace calc
