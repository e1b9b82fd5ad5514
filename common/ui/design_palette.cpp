#include "design_palette.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace calc {
namespace {

// The kinds of control a desktop theme may give palettes of their own.
constexpr const char* kThemedKinds[] = {"QAbstractButton",  "QToolButton",  "QCheckBox",
                                        "QRadioButton",     "QHeaderView",  "QAbstractItemView",
                                        "QMessageBoxLabel", "QTabBar",      "QLabel",
                                        "QGroupBox",        "QMenu",        "QMenuBar",
                                        "QTextEdit",        "QTextControl", "QLineEdit",
                                        "QComboBox"};

bool Held(const QPalette& design) {
    if (QApplication::palette() != design || QToolTip::palette() != design) return false;
    for (const char* kind : kThemedKinds) {
        if (QApplication::palette(kind) != design) return false;
    }
    return true;
}

// Every kind gets the design's palette of its own: Qt tells the controls of
// a kind when their kind's palette is set, but not when a new palette of
// the program's drops the kinds' palettes, so controls that took a theme's
// palette for their kind would keep it.
void Apply(const QPalette& design) {
    QApplication::setPalette(design);
    for (const char* kind : kThemedKinds) QApplication::setPalette(design, kind);
    QToolTip::setPalette(design);
}

// A desktop whose theme changes while the program runs hands Qt its new
// palettes (for tool tips and kinds of control too); the design's come back
// before anything is drawn in them.
class PaletteKeeper : public QObject {
  public:
    explicit PaletteKeeper(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && !applying_ && !Held(DesignPalette())) {
            applying_ = true;
            Apply(DesignPalette());
            applying_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool applying_ = false;
};

// Qt's own styles draw with the palette; a desktop's style (Breeze, Kvantum)
// brings colours and shapes of its own, so Fusion stands in for it.
void UseAStyleThatDrawsWithThePalette(QApplication& app) {
    static const QStringList kQtStyles{"fusion", "windows", "windowsvista", "macos"};
    if (kQtStyles.contains(app.style()->name(), Qt::CaseInsensitive)) return;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
}

}  // namespace

QPalette DesignPalette() {
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, disabled;
    };
    // Active and inactive alike; greyed text when disabled.
    static constexpr Role kRoles[] = {
        {QPalette::WindowText, 0x000000, 0xbebebe},
        {QPalette::Button, 0xefefef, 0xefefef},
        {QPalette::Light, 0xffffff, 0xffffff},
        {QPalette::Midlight, 0xcacaca, 0xcacaca},
        {QPalette::Dark, 0x9f9f9f, 0xbebebe},
        {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
        {QPalette::Text, 0x000000, 0xbebebe},
        {QPalette::BrightText, 0xffffff, 0xffffff},
        {QPalette::ButtonText, 0x000000, 0xbebebe},
        {QPalette::Base, 0xffffff, 0xefefef},
        {QPalette::Window, 0xefefef, 0xefefef},
        {QPalette::Shadow, 0x767676, 0xb1b1b1},
        {QPalette::Highlight, 0x308cc6, 0x919191},
        {QPalette::HighlightedText, 0xffffff, 0xffffff},
        {QPalette::Link, 0x0000ff, 0x0000ff},
        {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
        {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
        {QPalette::NoRole, 0x000000, 0x000000},
        {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
        {QPalette::ToolTipText, 0x000000, 0x000000},
    };
    QPalette palette;
    for (const Role& r : kRoles) {
        palette.setColor(QPalette::Active, r.role, QColor(r.normal));
        palette.setColor(QPalette::Inactive, r.role, QColor(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor(r.disabled));
    }
    // Half-strength text, for the hint an empty field may show.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
    }
    return palette;
}

void UseDesignPalette(QApplication& app) {
    UseAStyleThatDrawsWithThePalette(app);
    Apply(DesignPalette());
    app.installEventFilter(new PaletteKeeper(&app));
}

}  // namespace calc
