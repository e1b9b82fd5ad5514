// The about box: the title line with the version, the author line and the
// maker's web address; in the linked variant the two lower lines are links
// that turn blue and underlined under the pointer.
#include "about_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "accessibility.h"
#include "classic_form.h"
#include "picture.h"
#include "program.h"

namespace calc {
namespace {

constexpr const char* kCaption = "关于本软件";
constexpr const char* kTitleFace = "宋体";
constexpr double kTitlePoints = 10.5;
constexpr const char* kAuthorText = "程序设计:Quenlor";
constexpr const char* kAuthorTip = "软件作者Quenlor的信箱：";
constexpr const char* kWebText = "软件网址:";
constexpr const char* kWebTip = "软件作者Quenlor的网址";
constexpr const char* kMailScheme = "mailto:";
constexpr const char* kMailSubject = "?subject=请您帮忙";
constexpr const char* kLinkHand = ":/common/link_hand.png";

const QColor kLinkMarked(0x00, 0x00, 0xFF);
const QColor kLinkUnmarked(0x00, 0x00, 0x00);

// A place in twips: left, top, width, height. A line is one pixel high.
struct Place {
    int x, y, w, h;
    QRect Pixels() const { return QRect(Twips(x), Twips(y), Twips(w), Twips(h)); }
};

struct Layout {
    Place label1, label2, label3, line1, line2;
};

constexpr Layout kLinked{{120, 240, 4020, 300},
                         {1440, 720, 1575, 255},
                         {960, 1200, 2655, 255},
                         {1560, 960, 2880 - 1560, 15},
                         {960, 1440, 3600 - 960, 15}};
constexpr Layout kLinkedWide{{0, 240, 4980, 300},
                             {1680, 720, 1575, 255},
                             {1080, 1200, 2655, 255},
                             {1800, 960, 3120 - 1800, 15},
                             {1080, 1440, 3720 - 1080, 15}};
constexpr Layout kPlain{
    {120, 240, 6540, 300}, {1560, 720, 3855, 255}, {1560, 1200, 3855, 255}, {}, {}};

UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

void OpenUrl(const QUrl& url) {
    if (Opener()) {
        Opener()(url);
    } else {
        QDesktopServices::openUrl(url);  // the result is of no interest
    }
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QAccessibleInterface* AboutLineFactory(const QString& className, QObject* object);

class AboutBox : public QWidget {
  public:
    explicit AboutBox(const AboutInfo& info) : linked_(info.variant != AboutVariant::Plain) {
        static const bool lines = (QAccessible::installFactory(AboutLineFactory), true);
        Q_UNUSED(lines);
        MarkSecondaryWindow(this);
        setObjectName(QStringLiteral("frmabout"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QString::fromUtf8(kCaption));
        setWindowIcon(QIcon(Picture(info.icon)));
        resize(Twips(info.clientTwips.width()), Twips(info.clientTwips.height()));
        SetFixedSingleBorder(this);
        CloseOnEscape(this);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);

        const Layout& layout = info.variant == AboutVariant::Linked       ? kLinked
                               : info.variant == AboutVariant::LinkedWide ? kLinkedWide
                                                                          : kPlain;
        if (linked_) {
            // Made first so that they lie under the labels they underline.
            line1_ = MakeLine(QStringLiteral("Line1"), layout.line1);
            line2_ = MakeLine(QStringLiteral("Line2"), layout.line2);
        }
        label1_ = MakeLabel(QStringLiteral("Label1"), layout.label1, AboutTitleLine(info));
        QFont title(QString::fromUtf8(kTitleFace));
        title.setPointSizeF(kTitlePoints);
        label1_->setFont(title);
        const QString web = QString::fromLatin1(kMakerWebAddress);
        label2_ =
            MakeLabel(QStringLiteral("Label2"), layout.label2, QString::fromUtf8(kAuthorText));
        label3_ =
            MakeLabel(QStringLiteral("Label3"), layout.label3, QString::fromUtf8(kWebText) + web);

        if (linked_) {
            mailUrl_ =
                QUrl(QString::fromUtf8(kMailScheme) + info.email + QString::fromUtf8(kMailSubject));
            webUrl_ = QUrl(QStringLiteral("http://") + web);
            // Label2 is designed black; Label3 keeps the default label colour until unmarked.
            SetTextColour(label2_, kLinkUnmarked);
            label2_->setToolTip(QString::fromUtf8(kAuthorTip) + info.email);
            label3_->setToolTip(QString::fromUtf8(kWebTip));
            const QCursor hand(Picture(QString::fromLatin1(kLinkHand)), 0, 0);
            label2_->setCursor(hand);
            label3_->setCursor(hand);
            // The pointer's moves over the labels reach the box through the labels,
            // which pass on the mouse events they do not use.
            setMouseTracking(true);
            label1_->setMouseTracking(true);
            label2_->setMouseTracking(true);
            label3_->setMouseTracking(true);
        }
    }

    // The address a line of the box links to; none for the other parts.
    QUrl LinkOf(const QObject* part) const {
        if (linked_ && part == label2_) return mailUrl_;
        if (linked_ && part == label3_) return webUrl_;
        return {};
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!linked_ || event->buttons() != Qt::NoButton) return;
        QWidget* part = PartAt(event->position());
        if (part == this) {
            SetTextColour(label2_, kLinkUnmarked);
            SetTextColour(label3_, kLinkUnmarked);
            line1_->hide();
            line2_->hide();
        } else if (part == label2_) {
            SetTextColour(label2_, kLinkMarked);
            line1_->show();
        } else if (part == label3_) {
            SetTextColour(label3_, kLinkMarked);
            line2_->show();
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pressedOn_ = PartAt(event->position());
    }

    // A click is a left press and release on the same part of the box.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        QWidget* part = PartAt(event->position());
        const bool click = part == pressedOn_;
        pressedOn_ = nullptr;
        if (!click) return;
        if (const QUrl link = LinkOf(part); link.isValid()) {
            OpenUrl(link);
        } else {
            close();
        }
    }

  private:
    QLabel* MakeLabel(const QString& name, const Place& place, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(place.Pixels());
        return label;
    }

    QWidget* MakeLine(const QString& name, const Place& place) {
        auto* line = new QWidget(this);
        line->setObjectName(name);
        line->setGeometry(place.Pixels());
        line->setAutoFillBackground(true);
        QPalette blue = line->palette();
        blue.setColor(QPalette::Window, kLinkMarked);
        line->setPalette(blue);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->hide();
        return line;
    }

    // The label under a point of the box, or the box itself (its background).
    QWidget* PartAt(const QPointF& pos) {
        QWidget* child = childAt(pos.toPoint());
        if (child == label1_ || child == label2_ || child == label3_) return child;
        return this;
    }

    bool linked_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QWidget* line1_ = nullptr;
    QWidget* line2_ = nullptr;
    QUrl mailUrl_;
    QUrl webUrl_;
    QWidget* pressedOn_ = nullptr;
};

// A line of the box for a screen reader: the linked variant's author and web
// lines are links, with the address in their name or description, opened by
// their press action as by a click; the other lines are plain text. Every
// label of the box gets one from its making on, so each asks the box.
class AboutLineAccessible : public QAccessibleWidget {
  public:
    AboutLineAccessible(QLabel* line, const AboutBox* box)
        : QAccessibleWidget(line, QAccessible::StaticText), box_(box) {}

    QAccessible::Role role() const override {
        return Link().isValid() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Link().isValid()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        const QUrl link = Link();
        if (action == pressAction() && link.isValid()) {
            OpenUrl(link);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    QUrl Link() const { return box_ ? box_->LinkOf(widget()) : QUrl(); }

    QPointer<const AboutBox> box_;
};

QAccessibleInterface* AboutLineFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object) return nullptr;
    const auto* box = dynamic_cast<const AboutBox*>(object->parent());
    if (!box) return nullptr;
    return new AboutLineAccessible(static_cast<QLabel*>(object), box);
}

QPointer<AboutBox>& Box() {
    static QPointer<AboutBox> box;
    return box;
}

}  // namespace

QString AboutTitleLine(const AboutInfo& info) {
    const QString version =
        info.version.isEmpty() ? QCoreApplication::applicationVersion() : info.version;
    return info.title + info.beforeVersion + version;
}

void ShowAbout(const AboutInfo& info) {
    if (QWidget* open = OpenAboutBox()) {
        open->raise();
        open->activateWindow();
        return;
    }
    // No owner: the box stays when the main window that opened it closes.
    auto* box = new AboutBox(info);
    Box() = box;
    CentreOnScreen(box);
    box->show();
}

// A closed box may wait for its deletion a moment; it counts as gone.
QWidget* OpenAboutBox() {
    AboutBox* box = Box();
    return box && box->isVisible() ? box : nullptr;
}

void CloseAbout() {
    if (QWidget* open = OpenAboutBox()) open->close();
}

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

}  // namespace calc
