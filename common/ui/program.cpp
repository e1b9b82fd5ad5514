#include "program.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include "accessibility.h"
#include "design_palette.h"
#include "modal_guard.h"
#include "picture.h"

namespace calc {

void SetUpProgram(QApplication& app) {
    UseDesignPalette(app);
    InstallAccessibility(app);
    InstallModalGuard(app);

    // Qt's own texts (the message box buttons, the fields' context menus)
    // are first needed after the window is up: load them once the event
    // loop runs, so the first window does not wait for them.
    QTimer::singleShot(0, &app, [&app] {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                             QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            app.installTranslator(translator);
        }
    });

#ifndef Q_OS_WIN
    // Windows has the faces the forms name ("宋体" is SimSun); elsewhere
    // the nearest faces stand in for them.
    //
    // AR PL UMing is a Song face with half-width Latin letters, so captions
    // keep the widths they were laid out for. Its "l" is all but its "1"
    // ("mmo1/1"): Latin letters and digits come from our own Calc Latin
    // (Inconsolata with a tailed "l"), which has no Chinese, draws l, 1 and
    // I and O and 0 plainly apart down to 9 pt, and is as wide as the Song
    // face's Latin letters at every size (half the Chinese width) and as
    // high within a fifth of a pixel at 9 to 12 pt.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/calc-latin.otf"));
    const QStringList serif{QStringLiteral("Calc Latin"), QStringLiteral("AR PL UMing CN"),
                            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                            QStringLiteral("WenQuanYi Zen Hei")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), serif);
    // Latin faces of the designs; their Chinese characters come from the Song
    // face, as font linking does on the desktops they were drawn on.
    const QStringList latin{QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), latin);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), latin);
#endif

    // The default face of Chinese forms: the Song face at 9 pt. One Chinese
    // face for the whole window also keeps start-up light.
    QFont ui(QStringLiteral("宋体"));
    ui.setPointSizeF(9);
    QApplication::setFont(ui);
}

void SetUpForm(QWidget* form) {
    ApplyDesignFonts(form);
    LoadFormPictures(form);
    NameFieldsAfterTheirLabels(form);
}

void ApplyDesignFonts(QWidget* form) {
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        const QVariant size = w->property("pointSizeF");
        if (!size.isValid()) continue;
        QFont f = w->font();
        f.setPointSizeF(size.toDouble());
        w->setFont(f);
    }
}

void FitLabelsToCaptions(const QList<QLabel*>& labels) {
    for (QLabel* label : labels) {
        QTimer::singleShot(0, label, [label] { label->adjustSize(); });
    }
}

}  // namespace calc
